/*
 * Fills the 2012 Allegato 3B and the San Marino anonymous report. The 2012 filler inserts rows for
 * diseases and named risks and shifts what follows by n and m, so its steps must stay in sheet
 * order. The anonymous one inserts nothing and writes at set rows, partly on Foglio2. Both group
 * the judgement classes in the same five rows and warn through avvisi about the undefined ones,
 * and both run inside foglio::Esegui.
 */
#include "statutory/compilaexcelrelazioni.h"

#include "statutory/foglioexcel.h"

namespace vorkan::statutory {

namespace {

using foglio::Femmine;
using foglio::Foglio;
using foglio::NomeRischio;
using foglio::Giudizi;
using services::reports::RigaEsameMansione;

// In the second index 1 is men and 2 is women; 0 is not read here.
ContatoriSesso Rischio(const MatriceRischi &m, int codice)
{
    return {m[size_t(codice)][1], m[size_t(codice)][2]};
}

void Compila2012(Foglio &f, const TOggetto_Allegato3B_2016 &d, QStringList &avvisi, const QStringList &nonDefiniti)
{
    // The layout here and in RigaMalattie must agree: 2012 has one more physician row than 2016,
    // so its disease totals are on row 24 and not 23.
    foglio::ScriviAzienda(f, d, 2012);
    f.Scrivi(u'C', RigaMalattie(2012), d.Malattie.maschi);
    f.Scrivi(u'G', RigaMalattie(2012), d.Malattie.femmine);

    // Each disease is inserted on top, so the sheet shows the list in its order.
    if (d.MalattieProfessionali.isEmpty()) {
        f.Scrivi(u"C25"_qs, u"0"_qs);
        f.Scrivi(u"G25"_qs, u"0"_qs);
    }
    for (qsizetype i = d.MalattieProfessionali.size() - 1; i >= 0; --i) {
        const TRecMalPro &m = d.MalattieProfessionali[i];
        // Each entry gets its own row, equal texts included, which is why n can come from the
        // list's size. Grouping them as the 2016 filler does would need a count of the inserted
        // rows.
        f.InserisciRiga(26);
        f.Scrivi(u"B26"_qs, m.testo);
        f.Scrivi(u"C26"_qs, u"0"_qs);
        f.FormattaNumero(u"C26"_qs, u"F26"_qs);
        f.Scrivi(u"G26"_qs, u"0"_qs);
        f.FormattaNumero(u"G26"_qs, u"J26"_qs);
        f.Scrivi(u'C', 26, m.conta.maschi);
        f.Scrivi(u'G', 26, m.conta.femmine);
    }
    // Two diseases give n = 28: subjects on row 30, visited on 31, the judgements on 32 to 36 and
    // the first coded risk on 41.
    const int n = 26 + int(d.MalattieProfessionali.size());

    for (int sesso : {1, 2}) {
        const QChar colonna = sesso == 1 ? u'C' : u'G';
        const auto &g = d.GiudiziIdoneita;
        f.Scrivi(colonna, n + 2, sesso == 1 ? d.Soggetti.maschi : d.Soggetti.femmine);
        f.Scrivi(colonna, n + 3, sesso == 1 ? d.Visitati.maschi : d.Visitati.femmine);
        f.Scrivi(colonna, n + 4, Giudizi(g, {1}, sesso));
        // This layout splits over two rows what the 2016 one sums in one: classes 6, 7 and 9 here,
        // 2, 3, 8 and 10 below.
        f.Scrivi(colonna, n + 5, Giudizi(g, {6, 7, 9}, sesso));
        f.Scrivi(colonna, n + 6, Giudizi(g, {2, 3, 8, 10}, sesso));
        f.Scrivi(colonna, n + 7, Giudizi(g, {5}, sesso));
        f.Scrivi(colonna, n + 8, Giudizi(g, {4}, sesso));
    }
    if (Giudizi(d.GiudiziIdoneita, {0, 11}, 1) + Giudizi(d.GiudiziIdoneita, {0, 11}, 2) > 0)
        avvisi.append(u"Trovati dipendenti con stato idoneità non definito : \r\n"_qs + foglio::TestoRighe(nonDefiniti));

    // Subject in C and D, visited in E and H.
    int riga = n + 13;
    // The rows start at n + 13 and the other risks' total is set at n + 32, so there is room for
    // at most 19 codes.
    for (int codice : kRischiFoglio2012) {
        const ContatoriSesso v = Rischio(d.VisitatiRischio, codice);
        f.Coppia(u'C', riga, Rischio(d.SoggettiRischio, codice));
        f.Scrivi(u'E', riga, v.maschi);
        f.Scrivi(u'H', riga, v.femmine);
        ++riga;
    }
    f.Coppia(u'C', n + 32, d.AltriRischiSoggetti);
    f.Scrivi(u'E', n + 32, d.AltriRischiVisitati.maschi);
    f.Scrivi(u'H', n + 32, d.AltriRischiVisitati.femmine);

    const int nominati = n + 33;
    int m = 0;
    for (qsizetype i = d.AltriRischi.size() - 1; i >= 0; --i) {
        const AltroRischio &r = d.AltriRischi[i];
        const QString nome = NomeRischio(r.chiave);
        if (i == d.AltriRischi.size() - 1 || nome != NomeRischio(d.AltriRischi[i + 1].chiave)) {
            f.InserisciRiga(nominati);
            const QString numero = QString::number(nominati);
            f.Scrivi(u'B', nominati, nome);
            // An entry writes two of these columns, one pair per sex; the zeros stay for a sex
            // without an entry.
            for (char16_t colonna : {u'C', u'D', u'E', u'H'})
                f.Scrivi(QChar(colonna), nominati, u"0"_qs);
            f.Formatta(u"E"_qs + numero, u"G"_qs + numero, true, 0, {}, true);
            f.Formatta(u"H"_qs + numero, u"J"_qs + numero, true, 0, {}, true);
            ++m;
        }
        const bool donne = Femmine(r.chiave);
        f.Scrivi(donne ? u'H' : u'E', nominati, r.visitati);
        f.Scrivi(donne ? u'D' : u'C', nominati, r.esposti);
    }

    // Shifted by both kinds of inserted rows: with n = 28 and m = 3, drugs are on row 70 and
    // alcohol on 71 and 73.
    const int droghe = n + 39 + m;
    f.Coppia(u'C', droghe, d.DrogheControllati);
    f.Coppia(u'E', droghe, d.DroghePositiviScreening);
    f.Scrivi(u'G', droghe, d.DroghePositiviConferma.maschi);
    f.Scrivi(u'I', droghe, d.DroghePositiviConferma.femmine);
    f.Coppia(u'C', n + 40 + m, d.AlcolControllati);
    f.Scrivi(u'G', n + 42 + m, d.AlcolNonIdoneiMansione.maschi);
    f.Scrivi(u'I', n + 42 + m, d.AlcolNonIdoneiMansione.femmine);
}

// The protocol as lines: each department, its job roles and their exam lines.
QList<RigaEsameMansione> RigheProtocollo(const QList<RepartoEsami> &protocollo)
{
    QList<RigaEsameMansione> righe;
    for (const RepartoEsami &reparto : protocollo) {
        // Headings carry a count of 0 that is not meant to be shown: the caller adds counts to
        // lines with six leading spaces, so a department or role name must not start with them.
        righe.append({reparto.nome, 0});
        for (const services::reports::MansioneEsami &mansione : reparto.mansioni) {
            righe.append({mansione.nome, 0});
            righe.append(mansione.righe);
        }
    }
    return righe;
}

void CompilaAnonima(Foglio &f, const TOggetto_Allegato3B_2008 &d, bool protocollo, bool totali, QStringList &avvisi)
{
    const auto &g = d.GiudiziIdoneita;
    // Women go in H and not in the column next to the men's, so Foglio::Coppia does not fit here.
    const auto coppia = [&](int riga, int maschi, int femmine) {
        f.Scrivi(u'F', riga, maschi);
        f.Scrivi(u'H', riga, femmine);
    };
    f.Scrivi(u"B2"_qs, d.RagioneSociale);
    f.Scrivi(u"B3"_qs, u"anno "_qs + d.Anno);
    f.Scrivi(u"B7"_qs, u"ANNO DI RIFERIMENTO "_qs + d.Anno);
    f.Scrivi(u"B10"_qs, u"Cognome: "_qs + d.CognomeMedico);
    f.Scrivi(u"D10"_qs, u"Nome: "_qs + d.NomeMedico);
    f.Scrivi(u"B11"_qs, u"Indirizzo: "_qs + d.IndirizzoMedico);
    f.Scrivi(u"D11"_qs, u"Tel: "_qs + d.TelefonoMedico);
    f.Scrivi(u"E11"_qs, u"email: "_qs + d.EmailMedico);
    f.Scrivi(u"B12"_qs, u"Iscrizione nell’elenco dei Medici del Lavoro autorizzati ad operare in Repubblica N° "_qs
                            + d.IscrizioneMedico);
    f.Scrivi(u"B15"_qs, u"Denominazione "_qs + d.RagioneSociale);
    f.Scrivi(u"F15"_qs, u"COE SM0 "_qs + d.PartitaIva);
    f.Scrivi(u"B16"_qs, u"Indirizzo "_qs + d.ComuneSede + u' ' + d.IndirizzoSede);
    f.Scrivi(u"F16"_qs, u"Tel: "_qs + d.Telefono);
    f.Scrivi(u'F', 18, d.AttiviAnno.maschi + d.AttiviAnno.femmine);
    f.Scrivi(u'F', 20, d.AttiviAnno.maschi);
    f.Scrivi(u'G', 20, d.AttiviAnno.femmine);
    coppia(23, d.Soggetti.maschi, d.Soggetti.femmine);
    coppia(24, d.Visitati.maschi, d.Visitati.femmine);
    const std::initializer_list<int> classi[] = {{1}, {6, 7, 9}, {2, 3, 8, 10}, {5}, {4}};
    // Class 1 goes on row 25 and class 4 on row 29. A sixth group would land on row 30, which
    // holds the diseases.
    for (int i = 0; i < 5; ++i)
        coppia(25 + i, Giudizi(g, classi[i], 1), Giudizi(g, classi[i], 2));
    coppia(30, d.Malattie.maschi, d.Malattie.femmine);
    f.Scrivi(u"B34"_qs, {});

    // Without protocollo, totali has no effect. No rows are inserted: the lines are written from
    // row 37 down, so one department with one role and three exam lines takes rows 37 to 41.
    if (protocollo) {
        int riga = 37;
        for (const RigaEsameMansione &r : RigheProtocollo(d.Protocollo)) {
            QString testo = r.testo;
            if (totali && testo.startsWith(u"      "_qs))
                testo += u" : "_qs + QString::number(r.conta);
            const QString numero = QString::number(riga);
            f.Scrivi(u"B"_qs + numero, testo);
            // The fixed-width font keeps the indented exam lines aligned.
            f.Formatta(u"B"_qs + numero, u"H"_qs + numero, false, 9, u"Courier New"_qs, false);
            f.AltezzaRiga(riga, 15);
            ++riga;
        }
    }

    const QString foglio2 = u"Foglio2"_qs;
    const auto rischio = [&](int riga, int codice) {
        const ContatoriSesso s = Rischio(d.SoggettiRischio, codice);
        f.ScriviFoglio(foglio2, u"D"_qs + QString::number(riga), QString::number(s.maschi));
        f.ScriviFoglio(foglio2, u"E"_qs + QString::number(riga), QString::number(s.femmine));
    };
    // The row on Foglio2 comes first, the risk code second. Row 23 has no pair, so nothing is
    // written there.
    const std::pair<int, int> righeRischi[] = {{11, 4},  {12, 9},  {13, 7},  {14, 8},  {15, 10}, {16, 12},
                                               {17, 13}, {18, 5},  {19, 6},  {20, 1},  {21, 2},  {22, 3},
                                               {24, 17}, {25, 18}, {26, 11}};
    for (const auto &[riga, codice] : righeRischi)
        rischio(riga, codice);
    for (const char16_t *cella : {u"D27", u"E27", u"D28", u"E28"})
        f.ScriviFoglio(foglio2, QString::fromUtf16(cella), {});
    // Esiti has three slots per row, the first not read here: k = 2 fills row 33 from slots 7 and
    // 8, and the last, k = 23, row 54 from slots 70 and 71. It must hold at least 72 slots.
    for (int k = 0; k < 24; ++k) {
        const QString numero = QString::number(31 + k);
        f.ScriviFoglio(foglio2, u"D"_qs + numero, QString::number(d.Esiti[size_t(3 * k + 1)]));
        f.ScriviFoglio(foglio2, u"E"_qs + numero, QString::number(d.Esiti[size_t(3 * k + 2)]));
    }
    // The warning goes without a list of the cases, since this filler is not given one.
    if (Giudizi(g, {0, 11}, 1) + Giudizi(g, {0, 11}, 2) > 0)
        avvisi.append(u"Trovati dipendenti con stato idoneità non definito."_qs);
}

} // namespace

bool CompilaExcelAllegato3B2012(documents::TExcel *excel, const TOggetto_Allegato3B_2016 &dati, QStringList &avvisi,
                                const QStringList &giudiziNonDefiniti)
{
    return foglio::Esegui(excel, [&](Foglio &f) { Compila2012(f, dati, avvisi, giudiziNonDefiniti); });
}

bool CompilaExcelRelazioneAnonima(documents::TExcel *excel, const TOggetto_Allegato3B_2008 &dati, bool protocollo,
                                  bool totali, QStringList &avvisi)
{
    return foglio::Esegui(excel, [&](Foglio &f) { CompilaAnonima(f, dati, protocollo, totali, avvisi); });
}

} // namespace vorkan::statutory
