/*
 * Shows a visit's vaccinations in a grid and supplies what the shared list section needs to add,
 * edit and delete them. RiempiGriglia writes one row for each record of the visit's list, and
 * RecordDellaRiga goes the opposite way, turning the cells of a row back into a filter that finds
 * its record. The two must therefore agree on what the first two columns hold. The constructor
 * only hands the base the grid's name, headings, button names and messages.
 */
#include "forms/visit/pagine/sezionevaccinazioni.h"

#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecordvoci.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneVaccinazioni::SezioneVaccinazioni(QWidget *parent)
    : SezioneListaVisita(parent,
                         {u"ASG_Vaccinazioni",
                          {u"Vaccinazione"_qs, u"Data / Periodo"_qs, u"Dt.Scadenza"_qs, u"Note"_qs, u"Fat."_qs},
                          u"SB_AddVaccinazione",
                          u"SB_EditVaccinazione",
                          u"SB_DelVaccinazione",
                          u"Nessuna Vaccinazione selezionata.",
                          u"Nessuna vaccinazione selezionata.",
                          u"Sei sicuro di voler cancellare la vaccinazione selezionata?"})
{ }

std::unique_ptr<core::TMyRecord> SezioneVaccinazioni::NuovoRecord(core::Database *db, int visita, int azienda) const
{
    // The cast below relies on the base creating a TR_Vis_Vaccinazione, the record type this
    // section is instantiated with.
    auto r = SezioneListaVisita::NuovoRecord(db, visita, azienda);
    // A new vaccination is billed unless the user says otherwise.
    static_cast<records::TR_Vis_Vaccinazione &>(*r).SetFATTUR(true);
    return r;
}

core::TMyRecord *SezioneVaccinazioni::RecordDellaRiga(ListeVisita &liste, int riga, bool)
{
    const QTableWidget *g = Griglia();
    const int codice = CodiceCella(g, riga, 0);
    // A row whose first cell carries no positive code stands for no record.
    if (codice <= 0)
        return nullptr;
    core::TFiltroVisitaVaccinazione f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetCOD_VAC(codice);
    // The second column is the date, or the period when the vaccination has none.
    if (const QString secondo = TestoCella(g, riga, 1); !secondo.isEmpty()) {
        // Mirrors the choice made in RiempiGriglia: a cell that reads as a date is matched on
        // DAT_VAC, other text on PER_VAC. An empty cell sets neither, so the search then rests on
        // visit, company and code alone.
        if (const QDate d = DataDaGriglia(secondo); d.isValid())
            f.SetDAT_VAC(d);
        else
            f.SetPER_VAC(secondo);
    }
    return liste.Vaccinazioni().Trova(f);
}

void SezioneVaccinazioni::RiempiGriglia(ListeVisita &liste)
{
    QTableWidget *g = Griglia();
    records::TRL_Vis_Vaccinazione &lista = liste.Vaccinazioni();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Vaccinazione *r = lista.Elemento(i);
        // The first cell carries the code beside its visible description; RecordDellaRiga reads
        // that code back through CodiceCella.
        CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetVaccinazione()), r->GetCOD_VAC());
        CellaSottorecord(g, i, 1, r->GetDAT_VAC().isValid() ? DataGriglia(r->GetDAT_VAC()) : r->GetPER_VAC());
        CellaSottorecord(g, i, 2, DataGriglia(r->GetDAT_SCA()));
        CellaSottorecord(g, i, 3, r->GetNOT_VAC());
        CellaSottorecord(g, i, 4, SiNo(r->GetFATTUR()));
    }
}

bool SezioneVaccinazioni::DialogoSottorecord(core::TMyRecord &record, bool)
{
    return ApriVaccinazioneVisita(static_cast<records::TR_Vis_Vaccinazione &>(record), this);
}

} // namespace vorkan::forms
