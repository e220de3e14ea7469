// CSV and XML exports: byte-exact images of small fixtures, quoting and
// escaping, and that an export never changes the store.

#include <string>

#include <gtest/gtest.h>

#include "Hilfen.h"

using namespace hilfen;

namespace {
// The header line is written even when the store is empty. Its 25 bytes are 11 for the quoted
// first name, 1 for the comma, 12 for the quoted second name and 1 for the newline.
const std::string kCsvKopf = "\"Notiztext\",\"Kategorien\"\n";
// The prolog is declared ISO-8859-1, so Latin-1 bytes in entries appear unescaped. Every XML
// export starts with it and ends with kXmlFuss.
const std::string kXmlKopf = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                             "<!DOCTYPE notizbuch PUBLIC \"-//Ombra Co//DTD NOTIZBUCH 1.0//DE\" "
                             "\"http://www.example.org/DTDs/notizbuch_1.0.dtd\">\n"
                             "\n"
                             "\n"
                             "<notizbuch version=\"1.0\">\n";
const std::string kXmlFuss = "</notizbuch>\n";

// Each test gets a fresh directory and an empty store. csv() and xml() write the export and read
// the file back, so each call reflects the store as it is at that moment.
class Export : public ::testing::Test
{
protected:
    std::string csv()
    {
        s.exportToCsv(csvPfad.c_str());
        return lesen(csvPfad);
    }
    std::string xml()
    {
        s.exportToXml(xmlPfad.c_str());
        return lesen(xmlPfad);
    }
    Ordner ordner;
    std::string csvPfad = ordner / "export.CSV";
    // The file names are checked by ordner.inhalt in later tests.
    std::string xmlPfad = ordner / "export.xml";
    Schreibblock s;
};
} // namespace

TEST_F(Export, LeererBlock)
{
    EXPECT_EQ(csv(), kCsvKopf);
    EXPECT_EQ(csv().size(), 25u);
    EXPECT_EQ(xml(), kXmlKopf + kXmlFuss);
}

TEST_F(Export, GemischteEintraegeInKettenreihenfolge)
{
    // Category 1 is named privat and category 2 geschäftlich, as the expected output below shows.
    // Category 3 is renamed to empty, and category 4 is never named.
    s.eintragEinfuegen("Einkauf", "Brot\nMilch", 1);
    s.eintragEinfuegen("Anna M\xfcller", "Lindenweg 3", "10115", "Berlin", 2);
    s.eintragEinfuegen("Leer", "", 0);
    s.modifyKategorie("", 3);
    s.eintragEinfuegen("Ohne Name", "x", 4); // empty slot: empty name
    // The CSV holds notes only, in chain order. Each is written as title, a blank line, then the
    // text, followed by the category name. The address is left out.
    EXPECT_EQ(csv(), kCsvKopf + "\"Einkauf\n\nBrot\nMilch\",\"privat\"\n"
                                "\"Leer\n\n\",\"\"\n"
                                "\"Ohne Name\n\nx\",\"\"\n");
    // The XML holds every entry in the same chain order. The newline in a note text is written
    // raw.
    EXPECT_EQ(xml(), kXmlKopf +
                         "\t<notiz>\n"
                         "\t\t<titel>Einkauf</titel>\n"
                         "\t\t<text>Brot\nMilch</text>\n"
                         "\t\t<kategorie>privat</kategorie>\n"
                         "\t</notiz>\n"
                         "\t<adresse>\n"
                         "\t\t<name>Anna M\xfcller</name>\n"
                         "\t\t<strasse>Lindenweg 3</strasse>\n"
                         "\t\t<plz>10115</plz>\n"
                         "\t\t<ort>Berlin</ort>\n"
                         "\t\t<kategorie>gesch\xe4"
                         "ftlich</kategorie>\n"
                         "\t</adresse>\n"
                         "\t<notiz>\n"
                         "\t\t<titel>Leer</titel>\n"
                         "\t\t<text></text>\n"
                         "\t\t<kategorie></kategorie>\n"
                         "\t</notiz>\n"
                         "\t<notiz>\n"
                         "\t\t<titel>Ohne Name</titel>\n"
                         "\t\t<text>x</text>\n"
                         "\t\t<kategorie></kategorie>\n"
                         "\t</notiz>\n" +
                         kXmlFuss);
}

TEST_F(Export, NurAdressenGibtNurDenCsvKopf)
{
    s.eintragEinfuegen("Anna", "Weg", "", "", 1);
    // A store with only addresses gives a CSV that is just the header.
    EXPECT_EQ(csv(), kCsvKopf);
    EXPECT_NE(xml().find("\t\t<name>Anna</name>\n\t\t<strasse>Weg</strasse>\n\t\t<plz></plz>\n"),
              std::string::npos);
}

TEST_F(Export, CsvVerdoppeltAnfuehrungszeichen)
{
    s.modifyKategorie("\"Zitat\"", 0);
    s.eintragEinfuegen("Er sagte \"Hallo\"", "a,b \"\" c", 1);
    // Each quote inside a field is doubled and the field is wrapped in quotes. So "" in the text
    // becomes four quotes, and the category named "Zitat" becomes """Zitat""".
    EXPECT_EQ(csv(), kCsvKopf + "\"Er sagte \"\"Hallo\"\"\n\na,b \"\"\"\" c\",\"\"\"Zitat\"\"\"\n");
}

TEST_F(Export, XmlMaskiertUndLaesstSteuerzeichenWeg)
{
    s.modifyKategorie("A&B", 0);
    s.eintragEinfuegen("<b>&amp;</b>", "Tab\tLF\nCR\r|\x01\x08\x0b\x0c\x1f|\x7f\xff", 1);
    s.eintragEinfuegen("\x1b[1m", "x>y", "1<2", "&", 1);
    const std::string x = xml();
    // An &amp; already in the title is escaped again to &amp;amp;, so entities are not passed
    // through.
    EXPECT_NE(x.find("<titel>&lt;b&gt;&amp;amp;&lt;/b&gt;</titel>"), std::string::npos);
    // Tab, LF and CR are kept. The bytes 0x01, 0x08, 0x0b, 0x0c and 0x1f are dropped, which leaves
    // the two bars adjacent. 0x7f and 0xff stay.
    EXPECT_NE(x.find("<text>Tab\tLF\nCR\r||\x7f\xff</text>"), std::string::npos);
    EXPECT_NE(x.find("<kategorie>A&amp;B</kategorie>"), std::string::npos);
    // The ESC byte is dropped and the printable rest stays.
    EXPECT_NE(x.find("<name>[1m</name>"), std::string::npos);
    EXPECT_NE(x.find("<strasse>x&gt;y</strasse>"), std::string::npos);
    EXPECT_NE(x.find("<plz>1&lt;2</plz>"), std::string::npos);
    EXPECT_NE(x.find("<ort>&amp;</ort>"), std::string::npos);
    // No byte below 0x20 other than tab, LF or CR may remain anywhere in the output.
    for (char c : x)
        ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r');
    // The CSV file takes the markup characters unchanged.
    EXPECT_EQ(csv(),
              kCsvKopf +
                  "\"<b>&amp;</b>\n\nTab\tLF\nCR\r|\x01\x08\x0b\x0c\x1f|\x7f\xff\",\"A&B\"\n");
}

TEST_F(Export, UmbenennenAendertDenNamenImExport)
{
    s.eintragEinfuegen("a", "b", 1);
    s.modifyKategorie("Neu", 0);
    EXPECT_EQ(csv(), kCsvKopf + "\"a\n\nb\",\"Neu\"\n");
}

TEST_F(Export, ZweimalExportiertBleibtNurDerZweite)
{
    // The entry sits at the 59 and 499 length limits, so the first exports are as long as a note
    // can make them.
    s.eintragEinfuegen(std::string(59, 'l').c_str(), std::string(499, 'l').c_str(), 1);
    csv();
    xml();
    s.eintragLoeschen(1);
    // The second export replaces the first file's content rather than adding to it.
    EXPECT_EQ(csv(), kCsvKopf);
    EXPECT_EQ(xml(), kXmlKopf + kXmlFuss);
    EXPECT_EQ(ordner.inhalt(), "export.CSV export.xml ");
}

TEST_F(Export, AendertDenBlockNicht)
{
    s.eintragEinfuegen("a", "b", 1);
    s.eintragEinfuegen("n", "s", "p", "o", 2);
    const std::string vorher = zustand(s);
    s.dateiSpeichern((ordner / "vorher.kbx").c_str());
    csv();
    xml();
    s.dateiSpeichern((ordner / "nachher.kbx").c_str());
    // Both the saved image and the compared state must be identical before and after exporting.
    EXPECT_EQ(lesen(ordner / "vorher.kbx"), lesen(ordner / "nachher.kbx"));
    EXPECT_EQ(zustand(s), vorher);
}

TEST_F(Export, NichtZuOeffnen120)
{
    // The parent directory does not exist, so the file cannot be opened.
    const std::string p = ordner / "fehlt/export.xml";
    EXPECT_EQ(fehlerVon([&] { s.exportToCsv(p.c_str()); }), 120);
    EXPECT_EQ(fehlerVon([&] { s.exportToXml(p.c_str()); }), 120);
    // The path names the directory itself. All three attempts give 120 and leave no file behind.
    EXPECT_EQ(fehlerVon([&] { s.exportToXml(ordner.pfad.c_str()); }), 120);
    EXPECT_EQ(ordner.inhalt(), "");
}
