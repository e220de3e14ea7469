#pragma once

#include "WidgetMain.h"

// The main window with its state and commands opened up for the tests.
class PruefFenster : public WidgetMain
{
public:
    PruefFenster() : WidgetMain(nullptr, nullptr, Qt::Window) {}

    using WidgetMain::dateiStatus;
    using WidgetMain::datendatei;
    using WidgetMain::schreibblock;
    using WidgetMain::vorherigeDatendatei;

    using WidgetMain::eintraegeDarstellen;
    using WidgetMain::menueDateiSpeichern;
};
