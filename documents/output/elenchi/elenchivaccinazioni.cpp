/*
 * Fills two spreadsheet templates with a company's employees and the vaccinations recorded at
 * their latest medical visit: one for tetanus with its expiry, one for the vaccinations the caller
 * names. Both load the employees through the same filter and walk the vaccinations through the
 * same helper, so they agree on who is listed and which visit counts. The tetanus rows are first
 * collected in memory by a public function that needs no spreadsheet, then written; the other list
 * is read and written in one pass. Errors travel back as an outcome to the template copy that
 * concludes the job.
 */
#include "documents/output/elenchi/elenchivaccinazioni.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/filters/filtri_dipendente.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/elenchi/foglioprototipo.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <algorithm>

namespace vorkan::documents {

namespace {

// The vaccinations of the employee's latest medical visit, in list order.
template<class F> void PerVaccinazioniUltimaVisita(records::TR_Dipendente &dipendente, F &&f)
{
    // Older visits are not searched: a vaccination missing from the latest medical visit does not
    // reach the lists. With no such visit, or one whose code is 0, f is not called and the
    // employee simply has no dates.
    const auto visita = dipendente.GetUltimaVisita(u"VISITA MEDICA"_qs, {});
    if (!visita || visita->GetCOD_VIS() == 0)
        return;
    records::TRL_Vis_Vaccinazione *vaccinazioni = visita->GetVaccinazioni();
    for (int i = 0; vaccinazioni && i < vaccinazioni->Conta(); ++i)
        f(*vaccinazioni->Elemento(i));
}

// The company's employees by name, the dismissed ones only when asked.
bool CaricaDipendenti(records::TRL_Dipendente &dipendenti, int codiceAzienda,
                      const core::TImpostazioniElencoVaccinazioni &impostazioni)
{
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    // The setting says whether to include the dismissed, the filter whether to keep the active
    // alone, hence the negation.
    filtro.SetSoloAttivi(!impostazioni.IncludiDipLicenziati);
    return dipendenti.Carica(filtro, u"NOM_DIP"_qs, false);
}

core::Esito ScriviAntitetanica(TExcel &x, int codiceAzienda, const core::TImpostazioniElencoVaccinazioni &imp,
                               core::Database *db)
{
    const auto azienda = CaricaAzienda(db, codiceAzienda);
    // An unknown company is not an error: the template copy is concluded with its cells untouched.
    if (!azienda)
        return core::Esito::riuscito();
    // Names go in as text: one beginning with "=" never becomes a formula.
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"B2"_qs, u'\'' + azienda->GetNOM_AZI()));
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"B3"_qs, DataTesto(core::Oggi())));
    std::vector<RigaAntitetanica> righe;
    // All the rows are ready before the first is written, so a failed read leaves no partial list
    // of employees in the sheet.
    VORKAN_PROVA_FOGLIO(RigheElencoAntitetanica(codiceAzienda, imp, righe, db));
    int riga = 5;
    for (const RigaAntitetanica &r : righe) {
        // Cella takes a column counted from 0 and the sheet's own row number: 0 is A, 10 is K.
        VORKAN_PROVA_FOGLIO(x.ScriviCella(Cella(0, riga), u'\'' + r.nome));
        // B to K; the tenth and later dates all land in K.
        for (int k = 0; k < r.date.size(); ++k)
            VORKAN_PROVA_FOGLIO(x.ScriviCella(Cella(1 + std::min(k, 9), riga), r.date[k]));
        if (r.scadenza.isValid())
            VORKAN_PROVA_FOGLIO(x.ScriviCella(Cella(10, riga), DataTesto(r.scadenza)));
        ++riga;
    }
    return core::Esito::riuscito();
}

core::Esito ScriviVaccinazioni(TExcel &x, int codiceAzienda, const QStringList &nomi,
                               const core::TImpostazioniElencoVaccinazioni &imp, core::Database *db)
{
    const auto azienda = CaricaAzienda(db, codiceAzienda);
    if (!azienda)
        return core::Esito::riuscito();
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"B2"_qs, u'\'' + nomi.join(u",  "_qs)));
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"B3"_qs, u'\'' + azienda->GetNOM_AZI()));
    VORKAN_PROVA_FOGLIO(x.ScriviCella(u"B4"_qs, DataTesto(core::Oggi())));
    records::TRL_Dipendente dipendenti(db);
    if (!CaricaDipendenti(dipendenti, codiceAzienda, imp))
        return core::Esito::fallito(dipendenti.GetUltimoErrore());
    // Uppercased once, outside the employee loop, to be compared with uppercased descriptions: the
    // name "epatite" picks both "Epatite A" and "Epatite B".
    QStringList maiuscoli;
    for (const QString &n : nomi)
        maiuscoli << n.toUpper();
    int riga = 6;
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        records::TR_Dipendente &d = *dipendenti.Elemento(i);
        // Two parallel lists: note[k] belongs to date[k], so an entry must be added to both or to
        // neither.
        QStringList date, note;
        PerVaccinazioniUltimaVisita(d, [&](records::TR_Vis_Vaccinazione &v) {
            const QString descrizione = v.GetVaccinazione()->GetDESCRIZ().toUpper();
            const bool scelta = std::any_of(maiuscoli.cbegin(), maiuscoli.cend(),
                                            [&](const QString &n) { return descrizione.contains(n); });
            if (!scelta || core::IsDataZero(v.GetDAT_VAC()))
                return;
            date << DataTesto(v.GetDAT_VAC());
            // Trimmed before the cut, so leading blanks do not use up the ten characters. An empty
            // note is still added, to keep the two lists in step.
            note << v.GetNOT_VAC().trimmed().left(10);
        });
        // An employee left out here does not advance riga, so no gap stays in the sheet.
        if (!imp.IncludiDipSenzaVacc && date.isEmpty())
            continue;
        VORKAN_PROVA_FOGLIO(x.ScriviCella(Cella(0, riga), u'\'' + d.GetNOM_DIP()));
        // B to H; the seventh and later dates all land in H.
        for (int k = 0; k < date.size(); ++k) {
            // The first date (k = 0) goes to column 1, B; the seventh (k = 6) to 7, H; the ninth
            // is held at 7 as well.
            const int colonna = 1 + std::min(k, 6);
            VORKAN_PROVA_FOGLIO(x.ScriviCella(Cella(colonna, riga), date[k]));
            if (imp.StampaNote && !note[k].isEmpty())
                VORKAN_PROVA_FOGLIO(x.ScriviCella(Cella(colonna, riga + 1), u'\'' + note[k]));
        }
        // With notes on, each employee takes two rows even when none of his notes has text: names
        // at 6, 8, 10. Without them, 6, 7, 8.
        riga += imp.StampaNote ? 2 : 1;
    }
    return core::Esito::riuscito();
}

} // namespace

// Adds to righe without clearing it, and leaves it as it came when the employees cannot be read.
core::Esito RigheElencoAntitetanica(int codiceAzienda, const core::TImpostazioniElencoVaccinazioni &imp,
                                    std::vector<RigaAntitetanica> &righe, core::Database *db)
{
    records::TRL_Dipendente dipendenti(db);
    if (!CaricaDipendenti(dipendenti, codiceAzienda, imp))
        return core::Esito::fallito(dipendenti.GetUltimoErrore());
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        records::TR_Dipendente &d = *dipendenti.Elemento(i);
        // Type 1 keeps the employees for whom tetanus is required; any other value keeps them all.
        if (imp.TipoDipendenti == 1 && !d.IsAntitetanicaPrevista())
            continue;
        RigaAntitetanica riga{d.GetNOM_DIP(), {}, {}};
        PerVaccinazioniUltimaVisita(d, [&](records::TR_Vis_Vaccinazione &v) {
            // Recognised by the description, not by a code: "Antitetanica" and "Difterite-Tetano"
            // both contain TETAN. A vaccination without a date is passed over, expiry included.
            if (!v.GetVaccinazione()->GetDESCRIZ().toUpper().contains(u"TETAN"_qs) || core::IsDataZero(v.GetDAT_VAC()))
                return;
            riga.date << DataTesto(v.GetDAT_VAC());
            const QDate s = v.DataScadenzaVaccinazione();
            // Keeps the latest expiry whatever the list order: 2027, 2031, 2029 ends on 2031. The
            // validity test lets the first one in, since riga.scadenza starts as an invalid date.
            if (!core::IsDataZero(s) && (!riga.scadenza.isValid() || s > riga.scadenza))
                riga.scadenza = s;
        });
        // Unless those without vaccination are included, what keeps an employee here is a valid
        // expiry, not the presence of dates.
        if (imp.IncludiDipSenzaVacc || riga.scadenza.isValid())
            righe.push_back(std::move(riga));
    }
    return core::Esito::riuscito();
}

void StampaElencoVaccinazioniAntitetanica(int codiceAzienda, const core::TImpostazioniElencoVaccinazioni &impostazioni,
                                          core::Database *db)
{
    CopiaPrototipoExcel copia;
    // Concludi is called just when the template copy opened, and receives the first error met
    // while filling it.
    if (copia.Apri(u"elenco vaccinazioni antitetanica"_qs))
        copia.Concludi(ScriviAntitetanica(copia.Foglio(), codiceAzienda, impostazioni, db));
}

void StampaElencoVaccinazioni(int codiceAzienda, const QStringList &vaccinazioni,
                              const core::TImpostazioniElencoVaccinazioni &impostazioni, core::Database *db)
{
    CopiaPrototipoExcel copia;
    if (copia.Apri(u"elenco vaccinazioni"_qs))
        copia.Concludi(ScriviVaccinazioni(copia.Foglio(), codiceAzienda, vaccinazioni, impostazioni, db));
}

} // namespace vorkan::documents
