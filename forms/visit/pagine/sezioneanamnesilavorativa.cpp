/*
 * Shows the visit's previous jobs in a grid and finds the record behind a row again. A job has no
 * single code here, so the first cell carries a TRecPeriodo with the dates, period and
 * description, and the search compares these with the visible columns. A job with a description is
 * treated as free text: its other columns stay blank and the search uses the description in their
 * place. RiempiGriglia and RecordDellaRiga therefore have to change together, or rows stop
 * matching their records.
 */
#include "forms/visit/pagine/sezioneanamnesilavorativa.h"

#include "core/base/notificatore.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecord.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneAnamnesiLavorativa::SezioneAnamnesiLavorativa(QWidget *parent)
    : SezioneListaVisita(parent,
                         {u"ASG_AnamnesiLavorativa",
                          {u"Periodo"_qs, u"Azienda"_qs, u"Reparto"_qs, u"Mansione"_qs, u"Rischi"_qs, u"Contratto"_qs},
                          u"SB_AddLavoroPrecedente",
                          u"SB_EditLavoroPrecedente",
                          u"SB_DelLavoroPrecedente",
                          u"Nessun lavoro precedente selezionato.",
                          u"Nessun lavoro precedente selezionato.",
                          u"Sei sicuro di voler cancellare il lavoro precedente selezionato?",
                          0})
{ }

QStringList SezioneAnamnesiLavorativa::ElencoAnamnesiLavorativa() const
{
    QStringList periodi;
    for (int r = 0; r < Griglia()->rowCount(); ++r)
        if (const QString testo = TestoCella(Griglia(), r, 0); !testo.isEmpty())
            periodi << testo;
    return periodi;
}

bool SezioneAnamnesiLavorativa::PuoAggiungere() const
{
    // The limit applies only with the description-only setting; otherwise any number of jobs may
    // be added.
    if (!records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetLAV_PREC_DESCRIZ))
        return true;
    const QTableWidget *g = Griglia();
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem *c = g->item(r, 0);
        // Only a row that holds a description blocks a new one; jobs entered with just dates or a
        // period don't count. The user is told why before the refusal.
        if (c && !c->text().isEmpty() && !c->data(Qt::UserRole).value<TRecPeriodo>().descrizione.isEmpty()) {
            core::Informa(u"Con gestione anamnesi lavorativa con solo campo descrizione è possibile "
                          u"gestire 1 solo record."_qs);
            return false;
        }
    }
    return true;
}

core::TMyRecord *SezioneAnamnesiLavorativa::RecordDellaRiga(ListeVisita &liste, int riga, bool)
{
    const QTableWidget *g = Griglia();
    // A row with an empty first cell has no job. Leaving here also protects the next step, which
    // uses the cell without checking that it exists.
    if (TestoCella(g, riga, 0).isEmpty())
        return nullptr;
    // The period comes from the data stored in the cell, not from its text, which may be a
    // sentence such as "Dalla data assunzione al 31/12/2015" that gives no start date.
    const TRecPeriodo periodo = g->item(riga, 0)->data(Qt::UserRole).value<TRecPeriodo>();
    core::TFiltroVisitaLavoroPrecedente f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetDAT_INI(periodo.inizio);
    f.SetDAT_FIN(periodo.fine);
    f.SetPERIODO(periodo.periodo);
    // The columns can serve for the search only when there is no description, since RiempiGriglia
    // leaves them blank otherwise and blanks wouldn't match a record that has a company or a
    // department.
    if (periodo.descrizione.isEmpty()) {
        f.SetAZIENDA(TestoCella(g, riga, 1));
        f.SetREPARTO(TestoCella(g, riga, 2));
        f.SetMAN_DES(TestoCella(g, riga, 3));
        f.SetRISCHI(TestoCella(g, riga, 4));
        f.SetCONTRATTO(TestoCella(g, riga, 5));
    } else {
        f.SetDESCRIZ(periodo.descrizione);
    }
    return liste.LavoriPrecedenti().Trova(f);
}

void SezioneAnamnesiLavorativa::RiempiGriglia(ListeVisita &liste)
{
    records::TRL_Vis_Lav_Prec &lavori = liste.LavoriPrecedenti();
    QTableWidget *g = Griglia();
    SvuotaGrigliaSottorecord(g, lavori.Conta());
    // Merged cells belong to positions, not to records: without this, a row merged by an earlier
    // fill would hide the columns of the job that now stands there.
    g->clearSpans();
    for (int i = 0; i < lavori.Conta(); ++i) {
        const records::TR_Vis_Lav_Prec *l = lavori.Elemento(i);
        const TRecPeriodo periodo{l->GetDAT_INI(), l->GetDAT_FIN(), l->GetPERIODO(), l->GetDESCRIZ()};
        QString testo;
        // Dates win over the period's text, and that over the description. From 01/02/2010 to
        // 31/12/2015 gives "Dal 01/02/2010 al 31/12/2015"; with no start date the text begins with
        // "Dalla data assunzione".
        if (periodo.inizio.isValid() || periodo.fine.isValid()) {
            testo = (periodo.inizio.isValid() ? u"Dal "_qs + periodo.inizio.toString(u"dd/MM/yyyy"_qs)
                                              : u"Dalla data assunzione"_qs)
                + u" al "_qs + periodo.fine.toString(u"dd/MM/yyyy"_qs);
        } else if (!periodo.periodo.isEmpty()) {
            testo = periodo.periodo;
        } else {
            testo = periodo.descrizione;
        }
        // The whole period is stored, including the parts the text doesn't show, because both the
        // search and PuoAggiungere read it from here.
        CellaSottorecord(g, i, 0, testo)->setData(Qt::UserRole, QVariant::fromValue(periodo));
        if (!periodo.descrizione.isEmpty()) {
            // The description stands for the whole row.
            for (int k = 1; k < 6; ++k)
                CellaSottorecord(g, i, k, QString());
            // The first cell is widened over all six columns only if it shows the description
            // itself. A job with both dates and a description shows the dates, in a cell of normal
            // width.
            if (testo == periodo.descrizione)
                g->setSpan(i, 0, 1, 6);
            continue;
        }
        const QString colonne[] = {l->GetAZIENDA(), l->GetREPARTO(), l->GetMAN_DES(), l->GetRISCHI(),
                                   l->GetCONTRATTO()};
        // Column 0 is taken by the period, so the five values go to columns 1 to 5.
        for (int k = 0; k < 5; ++k)
            CellaSottorecord(g, i, k + 1, colonne[k]);
    }
}

bool SezioneAnamnesiLavorativa::DialogoSottorecord(core::TMyRecord &record, bool nuovo)
{
    // The dialog also gets the periods now in the grid; when an existing job is edited, its own
    // period is among them.
    return ApriLavoroPrecedenteVisita(static_cast<records::TR_Vis_Lav_Prec &>(record), nuovo,
                                      ElencoAnamnesiLavorativa(), this);
}

} // namespace vorkan::forms
