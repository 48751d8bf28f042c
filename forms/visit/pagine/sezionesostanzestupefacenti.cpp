/*
 * Shows the visit's narcotic substances in a sorted grid and opens their dialog. The buttons,
 * their messages and the order of steps come from the base section, which calls the three
 * overrides here: one fills the grid, one turns a row back into its record, one edits that record.
 * The substance code stored on the first cell links the first two.
 */
#include "forms/visit/pagine/sezionesostanzestupefacenti.h"

#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecordvoci.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneSostanzeStupefacenti::SezioneSostanzeStupefacenti(QWidget *parent)
    : SezioneListaVisita(parent,
                         {u"ASG_SostanzeStupefacenti",
                          {u"Sostanza"_qs, u"Pregr."_qs, u"In atto"_qs},
                          u"SB_AddSostStup",
                          u"SB_EditSoststup",
                          u"SB_DelSostStup",
                          u"Nessuna sostanza stup. selezionata.",
                          u"Nessuna sostanza stupefacente selezionata.",
                          u"Sei sicuro di voler cancellare la sostanza stupefacente selezionata?"})
{ }

core::TMyRecord *SezioneSostanzeStupefacenti::RecordDellaRiga(ListeVisita &liste, int riga, bool)
{
    // Read from the cell because sorting breaks the match between row and list position. A code of
    // 0 or less means no record, and the base then shows its message.
    const int codice = CodiceCella(Griglia(), riga, 0);
    if (codice <= 0)
        return nullptr;
    core::TFiltroVisitaSostStup f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetCOD_SOS(codice);
    return liste.SostanzeStupefacenti().Trova(f);
}

void SezioneSostanzeStupefacenti::RiempiGriglia(ListeVisita &liste)
{
    QTableWidget *g = Griglia();
    records::TRL_Vis_Sostanza_Stupefacente &lista = liste.SostanzeStupefacenti();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Sostanza_Stupefacente *r = lista.Elemento(i);
        CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetStupefacente()), r->GetCOD_SOS());
        CellaSottorecord(g, i, 1, SiNo(r->GetPREGRES()));
        CellaSottorecord(g, i, 2, SiNo(r->GetIN_ATTO()));
    }
    // Sorted once all cells are written, since the loop addresses rows by index.
    if (lista.Conta() > 1)
        g->sortItems(0, Qt::AscendingOrder);
}

bool SezioneSostanzeStupefacenti::DialogoSottorecord(core::TMyRecord &record, bool)
{
    // The cast holds because the base passes only records of this section's list.
    return ApriSostanzaStupefacenteVisita(static_cast<records::TR_Vis_Sostanza_Stupefacente &>(record), this);
}

} // namespace vorkan::forms
