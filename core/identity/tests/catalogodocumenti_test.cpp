/*
 * Checks the table of document kinds and the functions that read it: titles, lists by category,
 * practice settings and stored order. The expected table is kept as text and compared field by
 * field with CatalogoDocumenti, so a change to a catalogue entry has to be made here too. In the
 * two fixtures a test first writes the installation's settings file, and each call then builds a
 * new ContestoInterruttori, so the switches follow the file written last. The fixtures pass
 * PersonalizzazioniDocumenti by hand, while the database test has it read from the practice
 * settings.
 */
#include "core/identity/catalogodocumenti.h"
#include "core/identity/interruttori_installazione.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

#include <set>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;
using test::ScriviInstallazione;

namespace {

// kind|caption|title|file title ("=" when equal to the title)|category|base template
const QString kRighe = uR"(
1|Documento generico||DOCUMENTO GENERICO|5|S
2|Relazione|RELAZIONE SANITARIA|=|1|S
3|Protocollo sanitario|PROTOCOLLO SANITARIO|=|1|S
4|Fattura|FATTURA|=|1|S
5|Scheda informativa aziendale|SCHEDA INFORMATIVA AZIENDALE|=|2|S
6|Incarico Medico|LETTERA DI NOMINA DEL MEDICO COMPETENTE|=|1|S
7|Autocertificazione Titoli|AUTOCERTIFICAZIONE TITOLI E REQUISITI|=|1|S
8|Idoneità (T.U. 81/2008)|CERTIFICATO DI IDONEITA'|=|6|S
9|Cartella frontespizio (T.U. 81/2008)|CARTELLA SANITARIA E DI RISCHIO|CARTELLA FRONTESPIZIO|6|S
10|Cartella (T.U. 81/2008)|CARTELLA SANITARIA E DI RISCHIO|=|6|S
11|Spirometria|SPIROMETRIA|=|8|S
12|Audiometria|AUDIOMETRIA|=|7|S
13|Idoneità per visite generiche|CERTIFICATO DI IDONEITA'|IDONEITA' PER VISITE GENERICHE|5|S
14|Copertina cartella sanitaria|CARTELLA SANITARIA E DI RISCHIO|COPERTINA CARTELLA SANITARIA|6|S
15|Elenco dipendenti (Azienda)|ELENCO DIPENDENTI (AZIENDA)|=|4|N
16|Elenco dipendenti (Reparto)|ELENCO DIPENDENTI (REPARTO)|=|4|N
17|Organigramma aziendale|ORGANIGRAMMA AZIENDALE|=|1|S
18|Comunicazione medico curante|COMUNICAZIONE MEDICO CURANTE|comunicazione medico curante|6|S
19|Stampa Titmus|TITMUS|=|9|S
20|Stampa Test Droghe 1° Liv.|TEST TOSSICOLOGICO DI 1° LIVELLO|=|10|S
21|Flessibilità astensione obblig. maternità|CERTIFICAZIONE SULLA FLESSIBILITA' DELL'ASTENSIONE OBBLIGATORIA IN CASO DI MATERNITA'|CERTIFICAZIONE  MATERNITA'|6|S
22|Flessibilità astensione obblig. maternità (FINO AL PARTO)|CERTIFICAZIONE SULLA FLESSIBILITA' DELL'ASTENSIONE OBBLIGATORIA IN CASO DI MATERNITA'|CERTIFICAZIONE  MATERNITA' FINO PARTO|6|S
23|Conservazione cartella per cessazione incarico|CONSERVAZIONE DELLA CARTELLA SANITARIA E DI RISCHIO|CONSERVAZIONE DELLA CARTELLA (CESSAZIONE INCARICO)|6|S
24|Conservazione cartella per cess. attività/risol. rapp. lavoro|CONSERVAZIONE DELLA CARTELLA SANITARIA E DI RISCHIO|CONSERVAZIONE DELLA CARTELLA (CESS ATTIVITA' O RIS RAPPORTO)|6|S
25|Verbale prelievo liquidi biologici|VERBALE PRELIEVO LIQUIDI BIOLOGICI|=|11|S
26|Elenco Aziende|ELENCO AZIENDE|=|1|N
27|Elenco Aziende del Dottore|ELENCO AZIENDE DOTTORE|=|1|N
28|Malattia Professionale - Certificato INAIL|CERTIFICATO MALATTIA PROFESSIONALE INAIL|=|6|S
29|Audit|AUDIT|=|12|S
30|Audit-C|AUDIT-C|AUDIT C|13|S
31|[Stampa Multipla] Idoneità (T.U. 81/2008)|CERTIFICATO DI IDONEITA'|=|1|S
32|[Stampa Multipla] Cartella (T.U. 81/2008)|CARTELLA SANITARIA E DI RISCHIO|=|1|S
33|Malattia Professionale - Denuncia|DENUNCIA MALATTIA PROFESSIONALE|=|6|S
34|Elenco dipendenti invalidi (Azienda)|ELENCO DIPENDENTI INVALIDI|=|4|N
35|Visita Medica Identificazione Sostanze Stupefacenti|VISITA MEDICA IDENTIFICAZIONE SOSTANZE STUPEFACENTI|VIS MED IDENTIFICAZIONE SOSTANZE STUPEFACENTI|14|S
36|Questionario Disturbi Nasali|QUESTIONARIO DISTURBI NASALI|=|15|S
37|Cartella (T.U. 81/2008 - Decreto 9 Luglio 2012)|CARTELLA SANITARIA E DI RISCHIO|=|6|S
38|Idoneita (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 1]|CERTIFICATO DI IDONEITA'|=|6|S
39|[Stampa Multipla] Cartella (T.U. 81/2008 - Decreto 9 Luglio 2012)|CARTELLA SANITARIA E DI RISCHIO|=|1|S
40|[Stampa Multipla] Idoneità (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 1]|CERTIFICATO DI IDONEITA'|=|1|S
41|Comunicazione di non presentazione alla visita medica|COMUNICAZIONE DI NON PRESENTAZIONE|=|5|S
42|Esami integrativi + Giudizio idoneità (per Cartella)||ESAMI INTEGRATIVI E GIUDIZIO DI IDONEITA|6|S
43|Cartella frontespizio (T.U. 81/2008) - formato A3|CARTELLA SANITARIA E DI RISCHIO|CARTELLA FRONTESPIZIO A3|6|S
44|Giudizio idoneità (per Certificato Idoneità)||GIUDIZIO IDONEITA|6|S
45|Relazione Sanitaria (nuova)||RELAZIONE SANITARIA|1|S
46|Elenco spirometrie||ELENCO SPIROMETRIE|8|S
47|Relazione Sanitaria Velmar||RELAZIONE SANITARIA|1|S
48|[Comunicazione] Avviso appuntamento dottore||AVVISO APPUNTAMENTO DOTTORE|1|S
49|[Comunicazione] Convocazione in studio||CONVOCAZIONE IN STUDIO|1|S
50|[Comunicazione] Cambio medico||CAMBIO MEDICO|1|S
51|[Comunicazione] Primo appuntamento nuova azienda||PRIMO APPUNTAMENTO NUOVA AZIENDA|1|S
52|[Comunicazione] Avviso appuntamento infermiere||AVVISO APPUNTAMENTO INFERMIERE|1|S
53|[Comunicazione] Multipla||MULTIPLA|1|S
54|Tesserino antitetanica||TESSERINO ANTITETANICA|6|S
55|Stampa Visiotest|VISIOTEST|=|16|S
56|Protocollo sanitario (Repubblica San Marino)|PROTOCOLLO SANITARIO|=|1|S
57|Richiesta esami integrativi|RICHIESTA ESAMI INTEGRATIVI|=|6|S
58|Elenco visite/esami effettuati|ELENCO VISITE/ESAMI EFFETTUATI|ELENCO VISITE ESAMI EFFETTUATI|1|S
59|Modulo di consegna documentazione|MODULO CONSEGNA DOCUMENTAZIONE|=|1|S
60|Sopralluogo|SOPRALLUOGO|=|1|S
61|Protocollo sanitario (nuovo - con griglia)||PROTOCOLLO SANITARIO|1|S
62|[Stampa multipla] Cartella frontespizio (T.U. 81/2008)|CARTELLA SANITARIA E DI RISCHIO|CARTELLA FRONTESPIZIO|1|S
63|Questionario Vdt|QUESTIONARIO VDT|=|17|S
64|Elenco vaccinazioni antitetanica||ELENCO VACCINAZIONI ANTITETANICA|1|S
65|[Stampa multipla] Cartella frontespizio (T.U. 81/2008) - form. A3|CARTELLA SANITARIA E DI RISCHIO|CARTELLA FRONTESPIZIO A3|1|S
66|Idoneità Dolvisa|CERTIFICATO DI IDONEITA'|=|6|S
67|Questionario Rachide|QUESTIONARIO RACHIDE|=|18|S
68|[Comunicazione] Comunicazione generica all'azienda|COMUNICAZIONE AZIENDA|comunicazione generica azienda|1|S
69|Verbale di prelievo e consenso informato|VERBALE DI PRELIEVO E CONSENSO INFORMATO|=|10|S
70|Questionario Arti Superiori|QUESTIONARIO ARTI SUPERIORI|=|19|S
71|Informativa Firma Elettronica Avanzata|INFORMATIVA FIRMA ELETTRONICA AVANZATA|=|5|S
72|Cartella con Idoneità (T.U. 81/2008 - Decreto 9 Luglio 2012)|CARTELLA CON IDONEITA'|=|6|S
73|NON Idoneità (San Marino)|NON IDONEITA|=|6|S
74|Cartella con Idoneità con Audit C (T.U. 81/2008 - Decreto 9 Luglio 2012)|CARTELLA CON IDONEITA' CON AUDIT|=|6|S
75|Informativa lavoro minorile|INFORMATIVA LAVORO MINORILE|=|6|S
76|Unisci documenti dipendenti|UNISCI DOCUMENTI DIPENDENTI|=|1|N
77|Elenco dipendenti|ELENCO DIPENDENTI|=|1|N
78|Avviso dipendenti assenti alla visita medica|AVVISO DIPENDENTI ASSENTI ALLA VISITA MEDICA|=|1|S
79|Elenco vaccinazioni (diverse da antitetanica)||ELENCO VACCINAZIONI|1|S
80|Questionario Vdt con Valutazione Ergoftalmologica||QUESTIONARIO VDT CON VALUTAZIONE ERGOFTALMOLOGICA|17|S
81|Visita e questionario addetti gestione emergenze||VISITA E QUESTIONARIO ADDETTI GESTIONE EMERGENZE|20|S
82|Audiometria e Scheda Audiologica||AUDIOMETRIA E SCHEDA AUDIOLOGICA|7|S
83|Vestibolare||VESTIBOLARE|21|S
84|Niosh (Calcolo peso limite sollevabile raccomandato)||CALCOLO NIOSH|4|S
85|Fattura (da prototipo)|FATTURA|=|1|S
86|Questionario Lavoro Notturno|QUESTIONARIO LAVORO NOTTURNO|=|22|N
87|Questionario App. Muscolo-Scheletrico|QUESTIONARIO APPARATO MUSCOLO SCHELETRICO|=|23|N
88|[Stampa Multipla] Cartella (T.U. 81/2008 - Decreto 9 Luglio 2012)|CARTELLA SANITARIA E DI RISCHIO|=|4|S
89|Parere addetti Primo Soccorso e Antincendio|PARERE ADDETTO PRIMO SOCCORSO E ANTICENDIO|Parere addetti Primo Soccorso e Antincendio|6|S
90|Spirometria (nuova)|SPIROMETRIA|=|8|S
91|Informativa privacy GDPR 2016/679|Informativa privacy GDPR 2016 679|=|6|S
92|Matrice West|MATRICE WEST|=|24|N
93|Sonno Osas|SONNO OSAS|=|25|N
94|[Stampa Multipla] Informativa privacy GDPR 2016/679|Informativa privacy GDPR 2016 679|=|1|S
95|Questionario Rachide Ridotto (Tosvani)|QUESTIONARIO RACHIDE RIDOTTO|=|18|S
96|Determinanti della Salute|DETERMINATI DELLA SALUTE|DETERMINANTI DELLA SALUTE|1|S
97|Rientro da trasferta|RIENTRO DA TRASFERTA|=|26|N
98|Questionario CECA|QUESTIONARIO CECA|=|27|N
99|Giudizio di idoneità droghe|GIUDIZIO IDONEITA' DROGHE|GIUDIZIO IDONEITA DROGHE|10|N
100|Lavoratori Sensibili|LAVORATORI SENSIBILI|=|1|S
101|Idoneità Covid|GIUDIZIO IDONEITA' COVID|GIUDIZIO IDONEITA COVID|28|N
102|Verbale prelievo consenso informato Test Covid|VERBALE PRELIEVO E CONSENSO INFORMATO TEST COVID|=|28|N
103|Idoneità [PROROGA]|IDONEITA PROPOROGA|IDONEITA PROROGA|6|N
104|[Stampa Multipla] Spirometria|SPIROMETRIA|=|1|S
105|[Stampa Multipla] Audiometria|AUDIOMETRIA|=|1|S
106|[Stampa Multipla] Titmus|TITMUS|=|1|S
107|[Stampa Multipla] Visiotest|VISIOTEST|=|1|S
108|Referto Covid Test Antigenico|REFERTO COVID TEST ANTIGENICO|=|29|N
109|Verbale prelievo consenso informato Covid Test Antigenico|VERBALE PRELIEVO E CONSENSO INFORMATO COVID TEST ANTIGENICO|=|29|N
110|Certificato idoneità con droghe ed alcol|CERTIFICATO DI IDONEITA'|=|6|S
111|Certificato idoneità con alcol|CERTIFICATO DI IDONEITA'|=|6|S
112|Informativa privacy GDPR 2016/679|Informativa privacy GDPR 2016 679|=|4|S
113|Modulo di firma ricevuta idoneità|MODULO FIRMA RICEVUTA IDONEITA'|=|1|S
114|Idoneita (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 2]|CERTIFICATO DI IDONEITA'|CERTIFICATO DI IDONEITA' MODELLO 2|6|S
115|[Stampa Multipla] Idoneità (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 2]|CERTIFICATO DI IDONEITA'|CERTIFICATO DI IDONEITA' MODELLO 2|1|S
116|Preventivo|PREVENTIVO|=|31|S
117|Maternità interdizione anticipata|MATERNITA' INTERDIZIONE ANTICIPATA|=|6|S
118|Cartella Radiazioni Ionizzanti|CARTELLA RADIAZIONI IONIZZANTI|=|6|S
)"_qs;

// A document kind is used directly as the index into CatalogoDocumenti. Index 0 is therefore a
// blank entry, and row 1 of the text belongs to index 1.
TEST(CatalogoDocumenti, EveryRow)
{
    // The raw string begins and ends with a line break. Without trimmed() the split would add a
    // blank row at each end and the count below would be two too high.
    const QStringList righe = kRighe.trimmed().split(u'\n');
    // An ASSERT, because the loop uses the row number as an index: the test must stop here if the
    // text and the catalogue differ in length.
    ASSERT_EQ(righe.size(), NumeroTipiDocumento);
    const TRec_DocumentoAttivazione &vuota = CatalogoDocumenti[0];
    // The blank entry carries no texts, category 0 and no base template, so a kind of 0 yields
    // nothing to show.
    EXPECT_TRUE(QString::fromUtf16(vuota.VoceMenu).isEmpty() && QString::fromUtf16(vuota.Titolo).isEmpty()
                && QString::fromUtf16(vuota.TitoloFile).isEmpty());
    EXPECT_EQ(vuota.Categoria, 0);
    EXPECT_FALSE(vuota.UsaPrototipoBase);
    for (int i = 0; i < righe.size(); ++i) {
        // split() keeps empty parts, so row 1, which has nothing between its second and third bar,
        // still gives six fields with c[2] empty. A bar inside a caption or title would shift the
        // fields, and the size check stops on that.
        const QStringList c = righe[i].split(u'|');
        ASSERT_EQ(c.size(), 6) << righe[i].toStdString();
        const int tipo = c[0].toInt();
        // The numbers must run 1, 2, 3 without a gap or a swap. toInt() gives 0 for text that is
        // not a number, so a broken number stops here as well, before it is used as an index.
        ASSERT_EQ(tipo, i + 1);
        const TRec_DocumentoAttivazione &d = CatalogoDocumenti[size_t(tipo)];
        EXPECT_EQ(QString::fromUtf16(d.VoceMenu), c[1]) << tipo;
        EXPECT_EQ(QString::fromUtf16(d.Titolo), c[2]) << tipo;
        // Row 8 has "=", so its file title must equal its title, CERTIFICATO DI IDONEITA'. Row 9
        // spells out its own, CARTELLA FRONTESPIZIO, while its title is CARTELLA SANITARIA E DI
        // RISCHIO.
        EXPECT_EQ(QString::fromUtf16(d.TitoloFile), c[3] == u"="_qs ? c[2] : c[3]) << tipo;
        EXPECT_EQ(int(d.Categoria), c[4].toInt()) << tipo;
        EXPECT_EQ(d.UsaPrototipoBase, c[5] == u"S"_qs) << tipo;
        // The two accessor functions must give the same answers as the fields read directly from
        // the table.
        EXPECT_EQ(GetCategoriaDocumento(tipo), c[4].toInt());
        EXPECT_EQ(UsaPrototipoBase(tipo), c[5] == u"S"_qs);
    }
    // 119 is one past the last kind and -1 lies below the first. Neither may reach the table: the
    // category falls back to 0 and the base template flag to false.
    EXPECT_EQ(GetCategoriaDocumento(119), 0);
    EXPECT_FALSE(UsaPrototipoBase(-1));
}

// Fixture for the title tests. A test writes its settings file before it calls Titolo and may fill
// p; gtest builds a new fixture object for each test, so neither carries over to the next one.
class TitoliDocumento : public ::testing::Test
{
protected:
    // Reads the settings file on each call, so a test can rewrite it between two calls and see the
    // new switches. The context gets a null database, so the titles tested here must not depend on
    // stored doctors or users.
    QString Titolo(int tipo, bool menu, bool titolo, int tipoVisita, bool file)
    {
        ContestoInterruttori c(ImpostazioniInstallazione::Leggi(), nullptr);
        return GetTitoloDocumento(tipo, menu, titolo, tipoVisita, file, p, c);
    }
    InstallazioneDiProva inst;
    // The practice's own titles, passed on with each call. As long as they are left as
    // constructed, the catalogue's texts apply.
    PersonalizzazioniDocumenti p;
};

// The flags are looked at in the order caption, title, file title, and the first one set decides.
// Kind 9 with all three set gives its caption; with title and file set it gives the title, and
// with file alone the file title. With no flag set, or with a kind outside 1 to 118, the result is
// empty.
TEST_F(TitoliDocumento, CaptionTitleOrFileTitleWithTheirExceptions)
{
    // No owner, options or texts: the invoice notice switch stays off, so kind 4 keeps the caption
    // Fattura in the table below.
    ScriviInstallazione(inst, {});
    struct Caso {
        int tipo;
        bool menu, titolo;
        int visita;
        bool file;
        QString atteso;
    };
    // For kinds 10 and 37 the visit type replaces both the title and the file title: 1 gives
    // VISITA MEDICA PREVENTIVA, 2 and 3 give VISITA MEDICA, while 0 and 4 give nothing. The row
    // with kind 37 and visit 4 also sets the file flag and still expects nothing, so there is no
    // fallback to the catalogue. The caption is not affected by the visit type.
    const Caso casi[] = {
        {9, true, true, 1, true, u"Cartella frontespizio (T.U. 81/2008)"_qs}, // the caption wins
        {9, false, true, 0, true, u"CARTELLA SANITARIA E DI RISCHIO"_qs},
        {9, false, false, 0, true, u"CARTELLA FRONTESPIZIO"_qs},
        {9, false, false, 0, false, QString()},
        {1, false, true, 0, false, QString()}, // an empty heading stays empty
        {10, false, true, 1, false, u"VISITA MEDICA PREVENTIVA"_qs},
        {37, false, false, 2, true, u"VISITA MEDICA"_qs},
        {10, false, true, 3, false, u"VISITA MEDICA"_qs},
        {10, false, true, 0, false, QString()},
        {37, false, true, 4, true, QString()},
        {10, true, false, 0, false, u"Cartella (T.U. 81/2008)"_qs},
        {4, true, false, 0, false, u"Fattura"_qs},
        {0, true, true, 0, true, QString()},
        {119, true, false, 0, false, QString()},
    };
    // Several rows share a kind, kind 10 for instance has four, so the kind printed on a failure
    // does not identify the row by itself; the expected text does.
    for (const Caso &c : casi)
        EXPECT_EQ(Titolo(c.tipo, c.menu, c.titolo, c.visita, c.file), c.atteso) << c.tipo;
}

// titoloSopralluogo replaces all three texts of kind 5. titoloProtocolloSanitario replaces the
// title and file title of kind 3 but leaves its caption. The replacement goes by kind and not by
// text, so similar catalogue entries must keep their own.
TEST_F(TitoliDocumento, PracticeTitlesReplaceKindsFiveAndThree)
{
    ScriviInstallazione(inst, {});
    p.titoloSopralluogo = u"Verbale di sopralluogo"_qs;
    p.titoloProtocolloSanitario = u"Piano sanitario"_qs;
    // One flag at a time, so that caption, title and file title are each asked for alone.
    for (const auto &[menu, titolo, file] :
         {std::tuple{true, false, false}, {false, true, false}, {false, false, true}}) {
        EXPECT_EQ(Titolo(5, menu, titolo, 0, file), u"Verbale di sopralluogo"_qs);
        // Kind 60 has Sopralluogo as its catalogue caption, yet the practice's text belongs to
        // kind 5 and must not appear here.
        EXPECT_NE(Titolo(60, menu, titolo, 0, file), u"Verbale di sopralluogo"_qs);
    }
    EXPECT_EQ(Titolo(3, true, false, 0, false), u"Protocollo sanitario"_qs); // not the caption
    EXPECT_EQ(Titolo(3, false, true, 0, false), u"Piano sanitario"_qs);
    EXPECT_EQ(Titolo(3, false, false, 0, true), u"Piano sanitario"_qs);
    // Kind 56 has the same catalogue title as kind 3, PROTOCOLLO SANITARIO, and keeps it although
    // the practice's text is still set.
    EXPECT_EQ(Titolo(56, false, true, 0, false), u"PROTOCOLLO SANITARIO"_qs);
    // Back to a default value: with no practice title set, kind 5 gives its catalogue title again.
    p = {};
    EXPECT_EQ(Titolo(5, false, true, 0, false), u"SCHEDA INFORMATIVA AZIENDALE"_qs);
}

// When the switch is on, only kind 4 is renamed, with mixed case in the caption and capitals in
// the title and file title. Kind 85 also has FATTURA as its title in the catalogue but keeps its
// own caption.
TEST_F(TitoliDocumento, InvoiceNoticeUnderItsOption)
{
    // The three brace groups are the owner data, the options and the comparison texts of
    // Installazione. No option is set here, so the switch is decided by the text: "Studio Dalvane"
    // contains "Dalvane" and turns it on.
    ScriviInstallazione(inst,
                        {{{u"Nome"_qs, u"Studio Dalvane"_qs}}, {}, {{u"IsClienteAvvisoParcella"_qs, u"Dalvane"_qs}}});
    EXPECT_EQ(Titolo(4, true, false, 0, false), u"Avviso parcella"_qs);
    EXPECT_EQ(Titolo(4, false, true, 0, false), u"AVVISO PARCELLA"_qs);
    EXPECT_EQ(Titolo(4, false, false, 0, true), u"AVVISO PARCELLA"_qs);
    EXPECT_EQ(Titolo(85, true, false, 0, false), u"Fattura (da prototipo)"_qs);
    // Plain containment: the name in capitals does not match.
    ScriviInstallazione(inst,
                        {{{u"Nome"_qs, u"STUDIO DALVANE"_qs}}, {}, {{u"IsClienteAvvisoParcella"_qs, u"Dalvane"_qs}}});
    EXPECT_EQ(Titolo(4, false, true, 0, false), u"FATTURA"_qs);
}

// Keeps the order and any repeats of the list, which the tests on sorting and on single occurrence
// rely on.
QList<int> Tipi(const QList<VoceTipoDocumento> &elenco)
{
    QList<int> tipi;
    for (const VoceTipoDocumento &v : elenco)
        tipi.append(v.tipo);
    return tipi;
}

// For tests that ask only which kinds are offered: a set drops order and repeats, so a kind listed
// twice would go unnoticed through this helper.
std::set<int> Insieme(const QList<VoceTipoDocumento> &elenco)
{
    // Kept in a variable because begin() and end() must come from the same list; two calls of Tipi
    // would give iterators into two different temporaries.
    const QList<int> t = Tipi(elenco);
    return {t.begin(), t.end()};
}

// Fixture for the lists by category, used like TitoliDocumento: write the settings file, set p
// where needed, then call Elenca.
class ElencoTipi : public ::testing::Test
{
protected:
    QList<VoceTipoDocumento> Elenca(quint32 categorie)
    {
        ContestoInterruttori c(ImpostazioniInstallazione::Leggi(), nullptr);
        // The list starts with a leftover row of kind 1. ElencaTipiDocumento has to replace the
        // contents rather than append to them, otherwise the checks for an empty list would find
        // this row.
        QList<VoceTipoDocumento> elenco{{u"vecchia riga"_qs, 1}};
        ElencaTipiDocumento(categorie, elenco, p, c);
        return elenco;
    }
    // Category n is bit n of the mask, so Bit(6) is 64. The shift is done on an unsigned 32-bit
    // value so that Bit(31), 0x80000000, fits; n must lie between 0 and 31.
    static quint32 Bit(int n) { return quint32(1) << n; }

    InstallazioneDiProva inst;
    PersonalizzazioniDocumenti p;
};

// A list is not simply the catalogue's category column. Category 6 also offers kinds 1, 41 and 71
// and category 7 offers 13, 41 and 71, all of which the catalogue puts under 5. In the other
// direction 42, 44, 66, 73, 74, 89, 110 and 111 have category 6 but are left out until their
// conditions hold.
TEST_F(ElencoTipi, OffersOfTheCategories)
{
    ScriviInstallazione(inst, {});
    EXPECT_EQ(Insieme(Elenca(Bit(6))), (std::set<int>{1,  8,  9,  10, 14, 18, 21, 22, 23, 24,  28,  33,  37,
                                                      38, 41, 43, 54, 57, 71, 72, 75, 91, 103, 114, 117, 118}));
    EXPECT_EQ(Insieme(Elenca(Bit(7))), (std::set<int>{12, 82, 13, 41, 71}));
    EXPECT_EQ(Insieme(Elenca(Bit(8))), (std::set<int>{46, 11}));
    // The setting exchanges kind 11 for kind 90 and does not add one to the other, so the list
    // still has two entries.
    p.spirometriaDaPrototipo = true;
    EXPECT_EQ(Insieme(Elenca(Bit(8))), (std::set<int>{46, 90}));
    // No kind from 1 to 118 has category 3, 0 or 30. The blank entry at index 0 does have category
    // 0, so bit 0 also shows that this entry is not offered as a document.
    EXPECT_TRUE(Elenca(Bit(3)).isEmpty());
    EXPECT_TRUE(Elenca(Bit(0) | Bit(30)).isEmpty());
    EXPECT_TRUE(Elenca(0).isEmpty());
    // The highest bit of the mask must count like the others: a loop ending at bit 30 would lose
    // kind 116.
    EXPECT_EQ(Insieme(Elenca(Bit(31))), (std::set<int>{116}));
}

TEST_F(ElencoTipi, EachKindOnceSortedByCaptionAndKindFiveNever)
{
    ScriviInstallazione(inst, {});
    // All 32 bits set asks for every category at once, which is where a kind shared by several
    // categories could be repeated.
    const QList<VoceTipoDocumento> tutti = Elenca(0xFFFFFFFF);
    const QList<int> tipi = Tipi(tutti);
    // The set drops repeats, so equal sizes mean that each kind is listed once.
    EXPECT_EQ(std::set<int>(tipi.begin(), tipi.end()).size(), size_t(tipi.size()));
    // Kind 5 has category 2 in the catalogue, yet it appears in no list, although
    // GetTitoloDocumento still gives its titles.
    EXPECT_FALSE(tipi.contains(5));
    EXPECT_FALSE(tipi.contains(0));
    EXPECT_FALSE(tipi.contains(27)); // one doctor
    // Neighbours may be equal, since the catalogue has repeated captions, such as those of kinds
    // 91 and 112. Letter case is ignored in the order, so the check must ignore it too.
    for (qsizetype i = 1; i < tutti.size(); ++i)
        EXPECT_LE(tutti[i - 1].voce.compare(tutti[i].voce, Qt::CaseInsensitive), 0) << i;
    for (const VoceTipoDocumento &v : tutti)
        EXPECT_EQ(v.voce, QString::fromUtf16(CatalogoDocumenti[size_t(v.tipo)].VoceMenu));
    // 41 and 71 belong to both categories 5 and 6.
    const QList<int> dueCategorie = Tipi(Elenca(Bit(5) | Bit(6)));
    EXPECT_EQ(dueCategorie.count(41), 1);
    EXPECT_EQ(dueCategorie.count(71), 1);
    // Kind 13 comes from category 5 here, as the plain list for category 6 does not hold it; it
    // shows that both bits of the mask were used.
    EXPECT_EQ(dueCategorie.count(13), 1);
}

// Each kind here is tied to a condition. It must be missing without the condition and present with
// it, because a check of the second half alone would pass for a kind that is always offered.
TEST_F(ElencoTipi, RestrictedKindsFollowTheirConditions)
{
    // Either option is enough for kind 27. The second ScriviInstallazione writes the settings
    // without the first option, so each check rests on one option alone.
    ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    EXPECT_TRUE(Tipi(Elenca(Bit(1))).contains(27));
    ScriviInstallazione(inst, {{}, {{u"IsClienteElencoAziendeDottore"_qs, u"true"_qs}}, {}});
    EXPECT_TRUE(Tipi(Elenca(Bit(1))).contains(27));

    struct Caso {
        QString opzione;
        int categoria;
        QList<int> tipi;
    };
    // IsClienteTosvaniVescolla has three rows because its kinds lie in three categories: 74 in 6,
    // 95 in 18 and 77 in 1. A row can ask for only one category.
    const Caso casi[] = {
        {u"IsClienteGiudiziIdoneitaSeparati"_qs, 6, {42, 44}},
        {u"IsClienteIdoneitaPropria"_qs, 6, {66}},
        {u"IsClienteRelazioneSanitariaPropria"_qs, 1, {47}},
        {u"IsClienteComunicazioneMultipla"_qs, 1, {53}},
        {u"IsClienteParereAddettiEmergenze"_qs, 6, {89}},
        {u"IsClienteDrovena"_qs, 10, {99}},
        {u"IsClienteMorvella"_qs, 6, {110, 111}},
        {u"IsClienteTosvaniVescolla"_qs, 6, {74}},
        {u"IsClienteTosvaniVescolla"_qs, 18, {95}},
        {u"IsClienteTosvaniVescolla"_qs, 1, {77}},
    };
    for (const Caso &c : casi) {
        // Clears the option left by the previous row, so that a missing kind is measured against
        // an installation with no options.
        ScriviInstallazione(inst, {});
        for (int tipo : c.tipi)
            EXPECT_FALSE(Tipi(Elenca(Bit(c.categoria))).contains(tipo)) << tipo;
        ScriviInstallazione(inst, {{}, {{c.opzione, u"true"_qs}}, {}});
        for (int tipo : c.tipi)
            EXPECT_TRUE(Tipi(Elenca(Bit(c.categoria))).contains(tipo)) << tipo;
    }
    ScriviInstallazione(inst, {});
    // Kind 73 depends on a practice setting and not on a switch, so it is turned on through p
    // while the settings file stays without options.
    p.sanMarino = true;
    EXPECT_TRUE(Tipi(Elenca(Bit(6))).contains(73));
}

// In this variant the generic kinds change places: category 6 gains 13 and loses 1 and 41, while
// 71 stays. Category 7 loses 13, 41 and 71 and keeps only its own kinds 12 and 82.
TEST_F(ElencoTipi, TheTosvaniVescollaVariantOffersItsOwnGenericKinds)
{
    ScriviInstallazione(inst, {{}, {{u"IsClienteTosvaniVescolla"_qs, u"true"_qs}}, {}});
    const std::set<int> visita = Insieme(Elenca(Bit(6)));
    EXPECT_TRUE(visita.count(13) && visita.count(71) && visita.count(74));
    EXPECT_FALSE(visita.count(1) || visita.count(41));
    EXPECT_EQ(Insieme(Elenca(Bit(7))), (std::set<int>{12, 82}));
}

// Uses the overloads that take neither settings nor context and therefore have to find both
// themselves. It covers settings that are present, settings removed halfway and a second database.
TEST(ElencoTipiSuDatabase, ThePracticeSettingsOrTheCatalogueTextsWithoutThem)
{
    InstallazioneDiProva inst;
    ScriviInstallazione(inst, {});
    test::ArchivioDiTest t;
    test::ModuloDatiDiTest modulo(t.Percorso());
    // Held by a pointer so that the test can end the settings' life with reset() and go on with
    // the same database.
    auto impostazioni = std::make_unique<test::PersonalizzazioniDiProva>();
    impostazioni->TIT_SOPR = u"Sopralluogo nostro"_qs;
    impostazioni->TIT_PRO_SAN = u"Protocollo nostro"_qs;
    impostazioni->STM_SPIRO_PROTOTIPO = true;
    impostazioni->IS_RSM = true;
    // Each field is set to a value other than its default, so a column that is not carried over
    // into PersonalizzazioniDocumenti shows up here.
    const PersonalizzazioniDocumenti p = LeggiPersonalizzazioniDocumenti();
    EXPECT_EQ(p.titoloSopralluogo, u"Sopralluogo nostro"_qs);
    EXPECT_EQ(p.titoloProtocolloSanitario, u"Protocollo nostro"_qs);
    EXPECT_TRUE(p.spirometriaDaPrototipo);
    EXPECT_TRUE(p.sanMarino);
    EXPECT_EQ(GetTitoloDocumento(5, false, true, 0, false), u"Sopralluogo nostro"_qs);
    QList<VoceTipoDocumento> elenco;
    ElencaTipiDocumento(quint32(1) << 8, elenco);
    // STM_SPIRO_PROTOTIPO is on, so the spirometry list must hold kind 90; after the settings are
    // gone the same call must find kind 11.
    EXPECT_TRUE(std::any_of(elenco.begin(), elenco.end(), [](const auto &v) { return v.tipo == 90; }));

    // No settings at all: the catalogue's texts.
    impostazioni.reset();
    EXPECT_EQ(GetTitoloDocumento(5, false, true, 0, false), u"SCHEDA INFORMATIVA AZIENDALE"_qs);
    EXPECT_EQ(GetTitoloDocumento(3, false, true, 0, false), u"PROTOCOLLO SANITARIO"_qs);
    ElencaTipiDocumento(quint32(1) << 8, elenco);
    EXPECT_TRUE(std::any_of(elenco.begin(), elenco.end(), [](const auto &v) { return v.tipo == 11; }));
    // A further database, to which this test adds no settings. The title must still come from the
    // catalogue instead of failing or coming back empty.
    test::DatabaseTemporaneo senzaTabella;
    test::ModuloDatiDiTest altro(senzaTabella.Percorso());
    EXPECT_EQ(GetTitoloDocumento(5, true, false, 0, false), u"Scheda informativa aziendale"_qs);
}

// The stored order keeps the kinds still offered, once each; the kinds offered since follow
// it with the list read backwards.
TEST(OrdineTipiDocumento, StoredKindsFirstThenTheNewOnesBackwards)
{
    // The kinds are deliberately not in numeric order, so a result sorted by number cannot pass
    // for the order of the list.
    const QList<VoceTipoDocumento> offerti = {{u"A"_qs, 5}, {u"B"_qs, 9}, {u"C"_qs, 12}, {u"D"_qs, 3}};
    // With nothing stored the list keeps its own order and is not reversed. With "9;12" stored, 5
    // and 3 are left over and come backwards as 3, 5. In "40;12;12; 3 ;x" the 40 is not offered,
    // the second 12 is a repeat and x is no number, while 3 counts despite its blanks; then 9 and
    // 5 follow backwards.
    const struct {
        const char *nome;
        QString ordine;
        QList<int> tipi;
    } casi[] = {
        {"none stored", QString(), {5, 9, 12, 3}},
        {"all stored", u"3;12;9;5"_qs, {3, 12, 9, 5}},
        {"two new ones come as D then A", u"9;12"_qs, {9, 12, 3, 5}},
        {"kinds no longer offered and repeats dropped", u"40;12;12; 3 ;x"_qs, {12, 3, 9, 5}},
    };
    for (const auto &c : casi) {
        // Adds the name of the case to a failure message, since the comparison prints only the two
        // lists of numbers.
        SCOPED_TRACE(c.nome);
        QList<int> tipi;
        for (const VoceTipoDocumento &v : OrdinaTipiDocumento(offerti, c.ordine))
            tipi << v.tipo;
        EXPECT_EQ(tipi, c.tipi);
    }
}

} // namespace
