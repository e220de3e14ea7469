// The entries of a large read are cut from big blocks, and a long result list
// lies on 2 MiB boundaries. Neither may change what the store holds, reads
// or writes; the blocks go back once their entries are gone.

#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Datenbild.h"
#include "Eintragsvorrat.h"
#include "Hilfen.h"

using hilfen::fehlerVon;

namespace {
// An image of n records, notes and addresses by turns, with texts of many
// lengths, so that both kinds of entry fill the blocks.
std::string grosseDatei(int n, int kaputt = 0)
{
    Datenbild bild;
    for (int id = 1; id <= n; ++id) {
        const std::string wort = "Eintrag " + std::to_string(id) + std::string(id % 40, 'x');
        Datensatz s = id % 2 ? Datensatz::notiz(id, wort, "Text " + wort, 1 + id % 2)
                             : Datensatz::adresse(id, wort, "Weg " + std::to_string(id), "12345",
                                                  "Ort", 1 + id % 2);
        if (id == kaputt)
            s.first = std::string(186, 'y');
        bild.satz(s);
    }
    return bild.bild();
}
} // namespace

TEST(Eintragsvorrat, GrosseDateiGleicheBytesUndBloeckeZurueck)
{
    hilfen::Ordner ordner;
    const std::string quelle = ordner / "gross.kbx";
    const std::string bild = grosseDatei(12000);
    hilfen::schreiben(quelle, bild);
    ASSERT_EQ(Eintragsvorrat::bloecke(), 0u);
    {
        Schreibblock s;
        s.dateiEinlesen(quelle.c_str());
        EXPECT_GT(Eintragsvorrat::bloecke(), 0u);
        const std::string kopie = ordner / "kopie.kbx";
        s.dateiSpeichern(kopie.c_str());
        EXPECT_TRUE(hilfen::lesen(kopie) == bild);

        // Reading again replaces the chain; the old one's blocks go.
        const std::size_t jeLesung = Eintragsvorrat::bloecke();
        s.dateiEinlesen(quelle.c_str());
        EXPECT_EQ(Eintragsvorrat::bloecke(), jeLesung);

        // The long list of all entries, and the entries of both kinds.
        auto liste = s.eintraegeAusgeben(0, 0);
        int zeilen = 0;
        while (liste[zeilen].getId() != 0)
            ++zeilen;
        EXPECT_EQ(zeilen, 12000);
        EXPECT_STREQ(liste[6].getFirst(), ("Eintrag 7" + std::string(7, 'x')).c_str());
        EXPECT_EQ(s.eintragAusgeben(11998)->getThird(), std::string("12345"));

        // Entries from blocks are deleted and changed, new ones join them.
        for (int id = 1; id <= 12000; id += 3)
            s.eintragLoeschen(id);
        s.eintragAendern(2, "Name", "Strasse", "99999", "Stadt", 1);
        s.eintragEinfuegen("neu", "dazu", 1);
        EXPECT_EQ(hilfen::ids(s.eintraegeAusgeben(0, 2)).substr(0, 8), "2,6,8,12");
        EXPECT_EQ(s.eintragAusgeben(2)->getFourth(), std::string("Stadt"));
        EXPECT_EQ(s.eintragAusgeben(12001)->getFirst(), std::string("neu"));

        // Saved and read again (which numbers the entries anew), all is there.
        s.dateiSpeichern(kopie.c_str());
        Schreibblock zweiter;
        zweiter.dateiEinlesen(kopie.c_str());
        auto alle = zweiter.eintraegeAusgeben(0, 0);
        int anzahl = 0;
        while (alle[anzahl].getId() != 0)
            ++anzahl;
        EXPECT_EQ(anzahl, 8001);
        EXPECT_EQ(zweiter.eintragAusgeben(1)->getFourth(), std::string("Stadt"));
        EXPECT_EQ(zweiter.eintragAusgeben(8001)->getFirst(), std::string("neu"));
    }
    EXPECT_EQ(Eintragsvorrat::bloecke(), 0u);
}

TEST(Eintragsvorrat, AbgebrocheneLesungGibtBloeckeZurueck)
{
    hilfen::Ordner ordner;
    const std::string gut = ordner / "gut.kbx";
    const std::string kaputt = ordner / "kaputt.kbx";
    hilfen::schreiben(gut, grosseDatei(100));
    // The bad record comes after several blocks have been filled.
    hilfen::schreiben(kaputt, grosseDatei(12000, 11000));
    Schreibblock s;
    s.dateiEinlesen(gut.c_str());
    const std::string vorher = hilfen::zustand(s);
    EXPECT_NE(fehlerVon([&] { s.dateiEinlesen(kaputt.c_str()); }), 0);
    EXPECT_EQ(hilfen::zustand(s), vorher);
    EXPECT_EQ(Eintragsvorrat::bloecke(), 0u);
}

TEST(Eintragsvorrat, KleineDateiNimmtKeinenBlock)
{
    hilfen::Ordner ordner;
    const std::string klein = ordner / "klein.kbx";
    hilfen::schreiben(klein, grosseDatei(50));
    Schreibblock s;
    s.dateiEinlesen(klein.c_str());
    EXPECT_EQ(Eintragsvorrat::bloecke(), 0u);
    EXPECT_EQ(hilfen::ids(s.eintraegeSuchen("Eintrag 50", 0, 0)), "50");
}

// The program start reads its data file on a thread of its own while the
// window makes its empty store: a read's blocks serve its own thread only.
TEST(Eintragsvorrat, LesungAufAnderemFadenTeiltKeineBloecke)
{
    std::promise<void> offen, fertig;
    std::thread lesung([&] {
        Eintragsvorrat vorrat(100000);
        offen.set_value();
        fertig.get_future().wait();
    });
    offen.get_future().wait();
    void* hier = Eintragsvorrat::holen(600);
    void* glied = Eintragsvorrat::gliedHolen(40);
    EXPECT_FALSE(Eintragsvorrat::frisch(hier));
    EXPECT_EQ(Eintragsvorrat::bloecke(), 0u);
    {
        Schreibblock leer;
        EXPECT_EQ(Eintragsvorrat::bloecke(), 0u);
    }
    Eintragsvorrat::freigeben(hier);
    Eintragsvorrat::freigeben(glied);
    fertig.set_value();
    lesung.join();
    EXPECT_EQ(Eintragsvorrat::bloecke(), 0u);
}

// A store read on that thread takes the window's place whole.
TEST(Eintragsvorrat, AufAnderemFadenGelesenTauschtDenInhalt)
{
    hilfen::Ordner ordner;
    const std::string quelle = ordner / "gross.kbx";
    const std::string bild = grosseDatei(12000);
    hilfen::schreiben(quelle, bild);
    Schreibblock fenster;
    fenster.modifyKategorie("alt", 0);
    {
        Schreibblock gelesen;
        std::thread([&] { gelesen.dateiEinlesen(quelle.c_str()); }).join();
        EXPECT_GT(Eintragsvorrat::bloecke(), 0u);
        fenster.tauschen(gelesen);
        EXPECT_STREQ(gelesen.getKategorie(0), "alt");
        EXPECT_EQ(gelesen.eintraegeAusgeben(0, 0)[0].getId(), 0);
    }
    const std::string kopie = ordner / "kopie.kbx";
    fenster.dateiSpeichern(kopie.c_str());
    EXPECT_TRUE(hilfen::lesen(kopie) == bild);
    fenster.eintragLoeschen(5);
    fenster.eintragEinfuegen("neu", "dazu", 1);
    EXPECT_EQ(fenster.eintragAusgeben(12001)->getFirst(), std::string("neu"));
    fenster.dateiAnlegen((ordner / "neu.kbx").c_str());
    EXPECT_EQ(Eintragsvorrat::bloecke(), 0u);
}
