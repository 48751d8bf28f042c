/*
 * Shows the visit's accidents in a grid and finds the record behind a row from the text in its
 * cells. RiempiGriglia and RecordDellaRiga are therefore two halves of one format: a change in how
 * the date or period is written has to be made in both. The base class supplies the grid and the
 * buttons and is given the dialog through DialogoSottorecord.
 */
#include "forms/visit/pagine/sezioneinfortuni.h"

#include "core/base/conversioni.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecord.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/vis_infortuni.h"

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneInfortuni::SezioneInfortuni(QWidget *parent)
    : SezioneListaVisita(parent,
                         {u"ASG_Infortuni",
                          {u"Infortunio - Trauma"_qs, u"Data / Periodo"_qs, u"Tipo infortunio"_qs},
                          u"SB_AddInfortunio",
                          u"SB_EditInfortunio",
                          u"SB_DelInfortunio",
                          u"Nessun infortunio selezionato.",
                          u"Nessun infortunio - trauma selezionato.",
                          u"Sei sicuro di voler cancellare l'infortunio - trauma selezionato?",
                          0})
{ }

// A row without a description stands for no record and gives null. The filter receives either the
// date or the period with its year, and neither when the second cell is empty.
core::TMyRecord *SezioneInfortuni::RecordDellaRiga(ListeVisita &liste, int riga, bool)
{
    const QTableWidget *g = Griglia();
    const QString descrizione = TestoCella(g, riga, 0);
    if (descrizione.isEmpty())
        return nullptr;
    core::TFiltroVisitaInfortunio f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetDES_INF(descrizione);
    if (const QString quando = TestoCella(g, riga, 1); !quando.isEmpty()) {
        if (const QDate d = DataDaGriglia(quando); d.isValid()) {
            f.SetDAT_INF(d);
        } else {
            // A period, " - " and a four-digit year.
            f.SetANN_INF(quando.right(4).toInt());
            // The 7 characters cut off are the separator's 3 and the year's 4: "Estate - 2019" has
            // 13, so the first 6, "Estate", are the period and the last 4 the year. The max keeps
            // the length from going negative on a shorter text.
            f.SetPER_INF(quando.left(std::max<qsizetype>(0, quando.size() - 7)));
        }
    }
    return liste.Infortuni().Trova(f);
}

void SezioneInfortuni::RiempiGriglia(ListeVisita &liste)
{
    QTableWidget *g = Griglia();
    records::TRL_Vis_Infortunio &lista = liste.Infortuni();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        const records::TR_Vis_Infortunio *r = lista.Elemento(i);
        // The date, else the period and year when both are set.
        QString quando = DataGriglia(r->GetDAT_INF());
        // A period without a year, or a year without a period, leaves the cell empty, so
        // RecordDellaRiga then searches without either.
        if (quando.isEmpty() && !r->GetPER_INF().isEmpty() && r->GetANN_INF() != 0)
            quando = r->GetPER_INF() + u" - "_qs + QString::number(r->GetANN_INF());
        CellaSottorecord(g, i, 0, r->GetDES_INF());
        CellaSottorecord(g, i, 1, quando);
        CellaSottorecord(g, i, 2, core::GetDescrizioneTipoInfortunio(r->GetTIP_INF()));
    }
}

bool SezioneInfortuni::DialogoSottorecord(core::TMyRecord &record, bool)
{
    // The cast is unchecked: the record has to be a TR_Vis_Infortunio, the type this section's
    // list is declared with.
    return ApriInfortunioVisita(static_cast<records::TR_Vis_Infortunio &>(record), this);
}

} // namespace vorkan::forms
