#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QtTest>

// Text put in as a user does: pasted from the clipboard with Ctrl+V, or one
// keystroke that brings a whole character (an emoji is one key event with
// two UTF-16 units, as an input method sends it).

inline void einfuegen(QWidget* feld, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
}

inline void tippen(QWidget* feld, const QString& zeichen)
{
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, zeichen, Qt::NoModifier);
}

// One character outside the 16-bit range, and a text of n of them.
inline QString emoji(int n = 1)
{
    return QString::fromUtf8("\xF0\x9F\x98\x80").repeated(n);
}

// A text with a NUL inside, which no C string of the store can hold.
inline QString mitNul(const char* vorn, const char* hinten)
{
    return QString::fromLatin1(vorn) + QChar(0) + QString::fromLatin1(hinten);
}
