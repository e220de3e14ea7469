// The GUI tests' own runtime directory from their CTest environment: Qt
// finds it, private, and has nothing to warn about.
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Collects every message text Qt logs while the handler below is installed; it is cleared right
// before the lookup, so only that one call's output is counted.
QStringList meldungen;

// Records each message whatever its type or context, so a warning from QStandardPaths turns into a
// non-empty list instead of going to the console.
void mitschreiben(QtMsgType, const QMessageLogContext&, const QString& text)
{
    meldungen << text;
}

} // namespace

class tst_Laufzeitordner : public QObject
{
    Q_OBJECT

private slots:
    void eigenerOrdner()
    {
        const QString ordner = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY2(!ordner.isEmpty(), "XDG_RUNTIME_DIR is not set for the GUI tests");
        const QFileInfo info(ordner);
        QVERIFY(info.isDir());
        // Any read, write or execute bit for group or others leaves the masked value non-empty and
        // fails the compare; only the owner may have access.
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());

        meldungen.clear();
        // The previous handler comes back right after the single call, so QTest's own messages
        // later in the run still reach the normal output.
        const QtMessageHandler vorher = qInstallMessageHandler(&mitschreiben);
        const QString gefunden = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        qInstallMessageHandler(vorher);
        QCOMPARE(meldungen, QStringList());
        // Canonical paths make a symlinked or differently spelled path to the same directory
        // compare equal.
        QCOMPARE(QDir(gefunden).canonicalPath(), QDir(ordner).canonicalPath());
    }
};

QTEST_GUILESS_MAIN(tst_Laufzeitordner)
#include "tst_Laufzeitordner.moc"
