/*
 * Shows the visit's occupational diseases in a grid and leads from a selected row back to its
 * record. The row keeps no link to the record: RecordDellaRiga rebuilds a filter from the first
 * three cells, so these must stay in the order and format that RiempiGriglia writes. The
 * recognition and the points are for display only and take no part in the search.
 */
#include "forms/visit/pagine/sezionemalattieprofessionali.h"

#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecord.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneMalattieProfessionali::SezioneMalattieProfessionali(QWidget *parent)
    : SezioneListaVisita(
        parent,
        {u"ASG_MalattieProfessionali",
         {u"Malattia professionale"_qs, u"Data"_qs, u"Identificativo"_qs, u"Riconos. Inail"_qs, u"Punti Inv."_qs},
         u"SB_AddMalattiaProfessionale",
         u"SB_EditMalattiaProfessionale",
         u"SB_DelMalattiaProfessionale",
         u"Nessuna malattia professionale selezionata.",
         u"Nessuna malattia professionale selezionata.",
         u"Sei sicuro di voler cancellare la malattia professionale selezionata?"})
{ }

// With modifica the date cell must be filled; otherwise a description or a date is enough. A row
// with "Ipoacusia" and no date thus gives null for a change but is searched for a removal.
core::TMyRecord *SezioneMalattieProfessionali::RecordDellaRiga(ListeVisita &liste, int riga, bool modifica)
{
    const QTableWidget *g = Griglia();
    const QString primo = TestoCella(g, riga, 0);
    const QString secondo = TestoCella(g, riga, 1);
    // A disease without a date can be removed but not changed.
    if (modifica ? secondo.isEmpty() : primo.isEmpty() && secondo.isEmpty())
        return nullptr;
    core::TFiltroVisitaMalattiaProfessionale f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetDES_MAL(primo);
    f.SetDAT_MAL(DataDaGriglia(secondo));
    // The identifier tells apart two rows with the same disease and date.
    f.SetIDENT(TestoCella(g, riga, 2));
    return liste.MalattieProfessionali().Trova(f);
}

void SezioneMalattieProfessionali::RiempiGriglia(ListeVisita &liste)
{
    QTableWidget *g = Griglia();
    records::TRL_Vis_Mal_Pro &lista = liste.MalattieProfessionali();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        const records::TR_Vis_Mal_Pro *r = lista.Elemento(i);
        CellaSottorecord(g, i, 0, r->GetDES_MAL());
        CellaSottorecord(g, i, 1, DataGriglia(r->GetDAT_MAL()));
        CellaSottorecord(g, i, 2, r->GetIDENT());
        // 1 and 2 are the two answers; another value, 0 included, leaves the cell empty, so a case
        // without an answer does not read as "No".
        CellaSottorecord(g, i, 3, r->GetRIC_INA() == 1 ? u"Sì"_qs : r->GetRIC_INA() == 2 ? u"No"_qs : QString());
        CellaSottorecord(g, i, 4, QString::number(r->GetPUN_INV()));
    }
}

bool SezioneMalattieProfessionali::DialogoSottorecord(core::TMyRecord &record, bool)
{
    // The cast is unchecked and relies on the list's record type, TR_Vis_Mal_Pro.
    return ApriMalattiaProfessionaleVisita(static_cast<records::TR_Vis_Mal_Pro &>(record), this);
}

} // namespace vorkan::forms
