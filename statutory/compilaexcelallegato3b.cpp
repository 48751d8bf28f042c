/*
 * Fills the 2016 sheet from top to bottom, inserting rows on the way. Two counters carry the
 * shift: a starts at 25 and grows with each disease row, m counts the rows added for named risks.
 * Writes below an insertion point take their row from them, so the insertion must come first, and
 * the offsets hold the template's row distances. The filling runs inside foglio::Esegui, which
 * supplies the Foglio.
 */
#include "statutory/compilaexcelallegato3b.h"

#include "statutory/foglioexcel.h"

#include <algorithm>

namespace vorkan::statutory {

namespace {

using foglio::Femmine;
using foglio::Foglio;
using foglio::NomeRischio;

int Giudizi(const TOggetto_Allegato3B_2016 &d, std::initializer_list<int> classi, int sesso)
{
    return foglio::Giudizi(d.GiudiziIdoneita, classi, sesso);
}

// The coded risk on the row after riga: subject, visited, partially fit, unfit.
void ScriviRigaRischio(Foglio &f, const TOggetto_Allegato3B_2016 &d, int codice, int &riga)
{
    // Moves down before writing, so the caller passes the row above the first: a + 11 puts the
    // first of the 20 codes on a + 12 and the last on a + 31, right above the other risks' total.
    ++riga;
    const auto c = size_t(codice);
    f.Coppia(u'C', riga, {d.SoggettiRischio[c][1], d.SoggettiRischio[c][2]});
    f.Coppia(u'E', riga, {d.VisitatiRischio[c][1], d.VisitatiRischio[c][2]});
    f.Coppia(u'G', riga, {d.IdoneiRischio[c][1], d.IdoneiRischio[c][2]});
    f.Coppia(u'I', riga, {d.InidoneiRischio[c][1], d.InidoneiRischio[c][2]});
}

void Compila(Foglio &f, const TOggetto_Allegato3B_2016 &d, QStringList &avvisi, const QStringList &nonDefiniti)
{
    foglio::ScriviAzienda(f, d, 2016);
    f.Scrivi(u'C', RigaMalattie(2016), d.Malattie.maschi);
    f.Scrivi(u'G', RigaMalattie(2016), d.Malattie.femmine);

    // Each disease is inserted on top, so the sheet shows the list in its order.
    int a = 25;
    if (d.MalattieProfessionali.isEmpty()) {
        f.Scrivi(u"C24"_qs, u"0"_qs);
        f.Scrivi(u"G24"_qs, u"0"_qs);
    }
    QString precedente;
    for (qsizetype i = d.MalattieProfessionali.size() - 1; i >= 0; --i) {
        const TRecMalPro &m = d.MalattieProfessionali[i];
        // A text equal to the one handled just before gets no new row, so a counts rows and not
        // list entries.
        if (i == d.MalattieProfessionali.size() - 1 || m.testo != precedente) {
            f.InserisciRiga(25);
            f.Scrivi(u"B25"_qs, m.testo);
            f.Scrivi(u"C25"_qs, u"0"_qs);
            f.FormattaNumero(u"C25"_qs, u"F25"_qs);
            f.Scrivi(u"G25"_qs, u"0"_qs);
            f.FormattaNumero(u"G25"_qs, u"J25"_qs);
            ++a;
        }
        precedente = m.testo;
        f.Scrivi(u'C', 25, m.conta.maschi);
        f.Scrivi(u'G', 25, m.conta.femmine);
    }

    for (int sesso : {1, 2}) {
        const QChar colonna = sesso == 1 ? u'C' : u'G';
        f.Scrivi(colonna, a + 2, sesso == 1 ? d.Soggetti.maschi : d.Soggetti.femmine);
        f.Scrivi(colonna, a + 3, sesso == 1 ? d.Visitati.maschi : d.Visitati.femmine);
        // These four rows and the undefined classes 0 and 11 take each class from 0 to 11 once; a
        // class added to one row must leave its old one.
        f.Scrivi(colonna, a + 4, Giudizi(d, {1}, sesso));
        f.Scrivi(colonna, a + 5, Giudizi(d, {2, 3, 6, 7, 8, 9, 10}, sesso));
        f.Scrivi(colonna, a + 6, Giudizi(d, {5}, sesso));
        f.Scrivi(colonna, a + 7, Giudizi(d, {4}, sesso));
    }
    // Classes 0 and 11 have no judgement row, so they are reported here. This comes before the
    // risk rows, so the warning can be in avvisi even when a later write fails.
    if (Giudizi(d, {0, 11}, 1) + Giudizi(d, {0, 11}, 2) > 0) {
        avvisi.append(u"Trovati dipendenti con stato idoneità non definito : \r\n"_qs + foglio::TestoRighe(nonDefiniti));
    }

    int riga = a + 11;
    for (int codice : kRischiFoglio2016)
        ScriviRigaRischio(f, d, codice, riga);

    const int totaleAltri = a + 32;
    f.Coppia(u'C', totaleAltri, d.AltriRischiSoggetti);
    f.Coppia(u'E', totaleAltri, d.AltriRischiVisitati);
    f.Coppia(u'G', totaleAltri,
             {std::max(d.AltriRischiIdonei.maschi, 0), std::max(d.AltriRischiIdonei.femmine, 0)});
    f.Coppia(u'I', totaleAltri, d.AltriRischiInidonei);

    // Each risk name is inserted on top, its men's and women's entries on one row.
    const int nominati = a + 33;
    int m = 0;
    for (qsizetype i = d.AltriRischi.size() - 1; i >= 0; --i) {
        const AltroRischio &r = d.AltriRischi[i];
        const QString nome = NomeRischio(r.chiave);
        // The first test also keeps i + 1 inside the list. Entries of one name must be adjacent to
        // share a row.
        if (i == d.AltriRischi.size() - 1 || nome != NomeRischio(d.AltriRischi[i + 1].chiave)) {
            f.InserisciRiga(nominati);
            f.Scrivi(u'B', nominati, nome);
            // An entry fills the four columns of its own sex, so a risk with men alone keeps these
            // zeros in D, F, H and J.
            for (char16_t colonna = u'C'; colonna <= u'J'; ++colonna)
                f.Scrivi(QChar(colonna), nominati, u"0"_qs);
            ++m;
        }
        const int scarto = Femmine(r.chiave) ? 1 : 0;
        f.Scrivi(QChar(u'I' + scarto), nominati, r.nonIdonei);
        f.Scrivi(QChar(u'G' + scarto), nominati, r.prescrizioni);
        f.Scrivi(QChar(u'E' + scarto), nominati, r.visitati);
        f.Scrivi(QChar(u'C' + scarto), nominati, r.esposti);
    }

    // Three disease rows and two named risks give a = 28 and m = 2: alcohol on row 66, drugs on
    // row 67.
    const int alcol = a + 36 + m;
    f.Coppia(u'C', alcol, d.AlcolControllati);
    f.Coppia(u'E', alcol, d.AlcolInviatiCentro);
    f.Scrivi(u'G', alcol, d.AlcolDipendenzaConfermata.maschi);
    f.Scrivi(u'I', alcol, d.AlcolDipendenzaConfermata.femmine);
    const int droghe = a + 37 + m;
    f.Coppia(u'C', droghe, d.DrogheControllati);
    f.Coppia(u'E', droghe, d.DrogheInviatiSert);
    f.Scrivi(u'G', droghe, d.DrogheDipendenzaConfermata.maschi);
    f.Scrivi(u'I', droghe, d.DrogheDipendenzaConfermata.femmine);
}

} // namespace

bool CompilaExcelAllegato3B(documents::TExcel *excel, const TOggetto_Allegato3B_2016 &dati, QStringList &avvisi,
                            const QStringList &giudiziNonDefiniti)
{
    return foglio::Esegui(excel, [&](Foglio &f) { Compila(f, dati, avvisi, giudiziNonDefiniti); });
}

} // namespace vorkan::statutory
