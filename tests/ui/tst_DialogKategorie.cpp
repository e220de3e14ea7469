#include <QtTest>
class tst_DialogKategorie : public QObject { Q_OBJECT };
QTEST_MAIN(tst_DialogKategorie)
#include "tst_DialogKategorie.moc"
