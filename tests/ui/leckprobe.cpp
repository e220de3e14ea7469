// Leaks on purpose: in the sanitizer build LeakSanitizer must report it,
// under the same environment and suppressions as every GUI test. That
// proves the GUI tests run with leak detection on and that the suppressions
// hide nothing of ours.
//
// A lost object of our own is found; a lost widget is not: Qt still knows
// every widget until the very end, so LeakSanitizer counts it as reachable.
#include <QApplication>
#include <QTimer>

namespace {

__attribute__((noinline)) void verlieren()
{
    auto* besitzer = new QObject;
    new QTimer(besitzer);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    verlieren();
    return 0;
}
