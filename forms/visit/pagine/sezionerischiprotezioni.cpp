/*
 * Builds the page that stacks three editable grids over lists the window owns, and carries out the
 * import of the risks. Each grid is a small section class local to this code: it fills its rows
 * and finds the record behind a row, while its dialog comes back to the page through a callback.
 * Imposta must run before Mostra can show anything, since the page and its three sections hold
 * only pointers to the lists. Changes made in a grid reach the window through Modificata, and
 * those of the risks through RischiModificati as well, whether they come from a button or from the
 * import.
 */
#include "forms/visit/pagine/sezionerischiprotezioni.h"

#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "forms/registry/f_visitarischi.h"
#include "forms/visit/agenticancerogenivisita.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecord.h"
#include "forms/visit/dialoghisottorecordmultipli.h"
#include "forms/visit/dialoghisottorecordvoci.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace vorkan::forms {

using namespace cellesottorecord;

namespace {

using DialogoDellaLista = std::function<bool(core::TMyRecord &, bool)>;

// One of the three lists: its dialog is the section's, its check list (when it has one)
// behind the button made by AggiungiSceltaMultipla. A row is found by the code of its first
// cell (F the list's filter, impostaCodice its setter of that code).
template<class R, auto lista, class F, auto impostaCodice>
class ListaRischiProtezioni : public SezioneListaVisita<R, lista>
{
public:
    // The callback is kept as long as the section lives. It captures the page, which is also the
    // section's parent and so outlives it.
    ListaRischiProtezioni(QWidget *parent, const SezioneSottorecord::Testi &testi, DialogoDellaLista dialogo)
        : SezioneListaVisita<R, lista>(parent, testi)
        , m_dialogo(std::move(dialogo))
    {
        // The section gives the margins.
        this->layout()->setContentsMargins(0, 0, 0, 0);
    }

    // These four forward getters that are protected in the base, so that the page's lambdas and
    // this template's own code can call them by plain name.
    QTableWidget *Griglia() const { return SezioneSottorecord::Griglia(); }
    ListeVisita *Liste() const { return SezioneSottorecord::Liste(); }
    int CodiceVisita() const { return SezioneSottorecord::CodiceVisita(); }
    int CodiceAzienda() const { return SezioneSottorecord::CodiceAzienda(); }
    using SezioneSottorecord::AggiungiImportazioni;

    // "Scelta multipla" last among the buttons; true from scelta remakes the grid.
    void AggiungiSceltaMultipla(const char16_t *nome, std::function<bool()> scelta)
    {
        QToolButton *b = costruzionevisita::Pulsante(this, QString::fromUtf16(nome), u"Scelta multipla"_qs);
        // The row ends in a stretch, so the last index is the place just before it. With three
        // buttons, three import buttons and the stretch there are 7 items, and index 6 puts the
        // new one between the imports and the stretch.
        this->RigaPulsanti()->insertWidget(this->RigaPulsanti()->count() - 1, b);
        QObject::connect(b, &QToolButton::clicked, this, [this, scelta = std::move(scelta)] {
            // The test on the lists comes first because the callbacks passed in use the page's
            // list pointer without checking it, and Imposta sets both pointers together. A
            // cancelled choice leaves the grid as it is and tells nobody.
            if (!Liste() || !scelta())
                return;
            this->Mostra();
            emit this->Modificata();
        });
    }

protected:
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override { return m_dialogo(record, nuovo); }
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool) override
    {
        // The row number says nothing about the place in the list, because the grids are sorted
        // after filling. If the list holds codes 7 and 3 and the sort puts 3 on top, row 0 must
        // lead to code 3, not to the first element. A code of 0 or less means the row shows no
        // record.
        const int codice = CodiceCella(Griglia(), riga, 0);
        if (codice <= 0)
            return nullptr;
        F f;
        f.SetCOD_VIS(CodiceVisita());
        f.SetCOD_AZI(CodiceAzienda());
        (f.*impostaCodice)(codice);
        // Visit, company and code together pick the record. The search also leaves the list's
        // cursor on it, which the remove button relies on when it deletes the current record.
        return (liste.*lista)().Trova(f);
    }

private:
    DialogoDellaLista m_dialogo;
};

// The columns filled here must stay in the order of the titles given in the page's constructor,
// and the risk's code must stay on column 0, where the row search looks for it.
class ListaRischi final
    : public ListaRischiProtezioni<records::TR_Vis_Rischio, &ListeVisita::Rischi, core::TFiltroVisitaRischio,
                                   &core::TFiltroVisitaRischio::SetCOD_RIS>
{
public:
    using ListaRischiProtezioni::ListaRischiProtezioni;

protected:
    void RiempiGriglia(ListeVisita &liste) override
    {
        QTableWidget *g = Griglia();
        records::TRL_Vis_Rischio &lista = liste.Rischi();
        SvuotaGrigliaSottorecord(g, lista.Conta());
        for (int i = 0; i < lista.Conta(); ++i) {
            records::TR_Vis_Rischio *r = lista.Elemento(i);
            CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetRischio()), r->GetCOD_RIS());
            CellaSottorecord(g, i, 1, DescrizioneVoce(r->GetUnitaMisuraRischio()), r->GetUMI_RIS());
            CellaSottorecord(g, i, 2, r->GetVAL_RIS());
            CellaSottorecord(g, i, 3, DescrizioneVoce(r->GetUnitaMisuraTempo()), r->GetUMI_TEM());
            // A time of 0 is shown as an empty cell, while 8 is shown as "8". The number in the
            // record is not touched.
            CellaSottorecord(g, i, 4, r->GetVAL_TEM() ? QString::number(r->GetVAL_TEM()) : QString());
            CellaSottorecord(g, i, 5, r->GetNOT_RIS());
            CellaSottorecord(g, i, 6, r->GetIDO_PRZ() ? u"X"_qs : QString());
            CellaSottorecord(g, i, 7, r->GetNON_IDO() ? u"X"_qs : QString());
        }
        // The sort moves whole rows, so each code travels with its description. It runs after the
        // loop because the loop writes by row index, and rows moving meanwhile would mix the cells
        // of different records.
        if (lista.Conta() > 1)
            g->sortItems(0, Qt::AscendingOrder);
    }
};

// One column is enough here: the description is what the user reads and the code behind it is what
// the row search needs.
class ListaProtezioni final
    : public ListaRischiProtezioni<records::TR_Vis_Protezione, &ListeVisita::Protezioni, core::TFiltroVisitaProtezione,
                                   &core::TFiltroVisitaProtezione::SetCOD_PRO>
{
public:
    using ListaRischiProtezioni::ListaRischiProtezioni;

protected:
    void RiempiGriglia(ListeVisita &liste) override
    {
        QTableWidget *g = Griglia();
        records::TRL_Vis_Protezione &lista = liste.Protezioni();
        SvuotaGrigliaSottorecord(g, lista.Conta());
        for (int i = 0; i < lista.Conta(); ++i) {
            records::TR_Vis_Protezione *r = lista.Elemento(i);
            CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetMezzoProtezione()), r->GetCOD_PRO());
        }
        if (lista.Conta() > 1)
            g->sortItems(0, Qt::AscendingOrder);
    }
};

class ListaCancerogeni final
    : public ListaRischiProtezioni<records::TR_Vis_Cancerogeni, &ListeVisita::Cancerogeni,
                                   core::TFiltroVisitaCancerogeni, &core::TFiltroVisitaCancerogeni::SetCOD_SOS>
{
public:
    using ListaRischiProtezioni::ListaRischiProtezioni;

protected:
    // Substance (its code attached), CAS, kind, units and values, sorted by substance.
    void RiempiGriglia(ListeVisita &liste) override
    {
        QTableWidget *g = Griglia();
        records::TRL_Vis_Cancerogeni &lista = liste.Cancerogeni();
        SvuotaGrigliaSottorecord(g, lista.Conta());
        // Descriptions and CAS numbers are fetched for the whole list in one call before the loop,
        // then picked by substance code.
        const QHash<int, AgenteCancerogeno> agenti = AgentiCancerogeni(lista, lista.GetDatabase());
        for (int r = 0; r < lista.Conta(); ++r) {
            records::TR_Vis_Cancerogeni *c = lista.Elemento(r);
            // A code missing from the hash yields a default entry instead of an error, and the row
            // still receives its code below, so it can be changed or removed.
            const AgenteCancerogeno sostanza = agenti.value(c->GetCOD_SOS());
            auto *nome = new QTableWidgetItem(sostanza.descrizione);
            // The cells are made by hand in this grid, so the code has to be attached here
            // explicitly. Without it RecordDellaRiga would find no code on the first cell, and the
            // change and remove buttons would act as if nothing were selected.
            nome->setData(Qt::UserRole, c->GetCOD_SOS());
            g->setItem(r, 0, nome);
            g->setItem(r, 1, new QTableWidgetItem(sostanza.cas));
            g->setItem(r, 2, new QTableWidgetItem(core::GetDescrizioneTipoCancerogeno(c->GetTIP_SOS())));
            g->setItem(r, 3, new QTableWidgetItem(DescrizioneVoce(c->GetUnitaMisuraRischio())));
            g->setItem(r, 4, new QTableWidgetItem(c->GetVAL_RIS()));
            g->setItem(r, 5, new QTableWidgetItem(DescrizioneVoce(c->GetUnitaMisuraTempo())));
            g->setItem(r, 6, new QTableWidgetItem(c->GetVAL_TEM() ? QString::number(c->GetVAL_TEM()) : QString()));
        }
        if (lista.Conta() > 1)
            g->sortItems(0, Qt::AscendingOrder);
    }
};

} // namespace

// Creates the three sections, gives each its texts and extra buttons, then lays them out and joins
// their signals to the page's own. No list is read here, as the callbacks run only on a click.
SezioneRischiProtezioni::SezioneRischiProtezioni(QWidget *parent)
    : QWidget(parent)
{
    // The list's tag is captured by value, since the parameter is gone when the callback runs. The
    // call goes through the virtual DialogoSottorecord at click time, so a derived page's override
    // is the one that opens.
    const auto dialogo = [this](Lista l) {
        return [this, l](core::TMyRecord &r, bool nuovo) { return DialogoSottorecord(l, r, nuovo); };
    };
    auto *rischi = new ListaRischi(this,
                                   {u"ASG_Rischi",
                                    {u"Rischio"_qs, u"U.M.R."_qs, u"Val.R."_qs, u"U.M.T."_qs, u"Val.T."_qs, u"Note"_qs,
                                     u"Id.Pz."_qs, u"No Id."_qs},
                                    u"SB_AddRischio",
                                    u"SB_EditRischio",
                                    u"SB_DelRischio",
                                    u"Nessun rischio selezionato.",
                                    u"Nessun rischio selezionato.",
                                    u"Sei sicuro di voler cancellare il rischio selezionato?"},
                                   dialogo(Lista::Rischi));
    // The standard protocol is not offered as a source, in keeping with ImportaRischi, which
    // refuses it.
    rischi->AggiungiImportazioni({{u"SB_ImportaRischiDaDipendente", u"Da dipendente", FonteImportazione::Dipendente},
                                  {u"SB_ImportaRischiDaReparti", u"Da reparto / mansione", FonteImportazione::Reparto},
                                  {u"SB_ImportaRischiDaUtilita", u"Da utilità mansione", FonteImportazione::Mansione}});
    rischi->AggiungiSceltaMultipla(u"SB_GesRischi", [this, rischi] {
        // The warning depends on the first cell of the grid: with no rows the item is null and the
        // check list opens at once. Any answer other than yes returns false, before the list is
        // touched.
        const QTableWidgetItem *primo = rischi->Griglia()->item(0, 0);
        if (primo && !primo->text().isEmpty()
            && core::MostraMessaggio(
                   u"ATTENZIONE!!! Sono già impostati dei rischi, continuando in questa modalità verrano persi tutti "
                   u"i valori e le temporalità.\r\nIn questo caso è preferibile utilizzare i bottoni NUOVO, MODIFICA, "
                   u"CANCELLA per lavorare su un rischio alla volta.\r\nVuoi continuare lo stesso in questa modalità "
                   u"multipla perderendo i dati dei valori e delle temporaneità?"_qs,
                   {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
                != core::mbSi)
            return false;
        records::TRL_Vis_Rischio &lista = m_liste->Rischi();
        if (!SceltaRischiMultipli(lista))
            return false;
        // Every ticked risk is a new row with its code alone: values, times, notes and fitness
        // marks of the earlier rows are not kept.
        for (const auto &r : lista.Rilascia()) {
            // The loop walks the records handed over by Rilascia while the same list is filled
            // again. Visit, company and risk code are all set, because the row search compares the
            // three of them.
            auto nuovo = std::make_unique<records::TR_Vis_Rischio>(core::tstrInsert, lista.GetDatabase());
            nuovo->SetCOD_VIS(rischi->CodiceVisita());
            nuovo->SetCOD_AZI(rischi->CodiceAzienda());
            nuovo->SetCOD_RIS(static_cast<const records::TR_Vis_Rischio *>(r.get())->GetCOD_RIS());
            lista.Aggiungi(std::move(nuovo));
        }
        return true;
    });
    auto *protezioni = new ListaProtezioni(this,
                                           {u"ASG_Protezioni",
                                            {u"Protezione"_qs},
                                            u"SB_AddProtezione",
                                            u"SB_EditProtezione",
                                            u"SB_DelProtezione",
                                            u"Nessuna protezione selezionata.",
                                            u"Nessuna protezione selezionata.",
                                            u"Sei sicuro di voler cancellare la protezione selezionata?"},
                                           dialogo(Lista::Protezioni));
    // Nothing is rebuilt after this check list: what the dialog leaves in the equipment list
    // stands as it is.
    protezioni->AggiungiSceltaMultipla(u"SB_GesProtezioni",
                                       [this] { return SceltaProtezioniMultiple(m_liste->Protezioni()); });
    // The closing 0 replaces the default least height of 90, and the section then sets no minimum
    // of its own on this grid.
    m_cancerogeni = new ListaCancerogeni(
        this,
        {u"ASG_Cancerogeni",
         {u"Sostanza"_qs, u"CAS"_qs, u"Tipo"_qs, u"U.M.E."_qs, u"Val.E."_qs, u"U.M.T."_qs, u"Val.T."_qs},
         u"SB_AddCancerogeno",
         u"SB_EditCancerogeno",
         u"SB_DelCancerogeno",
         u"Nessuna sostanza selezionata.",
         u"Nessuna sostanza selezionata.",
         u"Sei sicuro di voler cancellare la sostanza selezionata?",
         0},
        dialogo(Lista::Cancerogeni));
    m_rischi = rischi;
    m_protezioni = protezioni;
    // The two lists share the room left by the carcinogens, which keep their grid's height.
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_rischi, 1);
    v->addWidget(m_protezioni, 1);
    v->addWidget(m_cancerogeni);
    // Connected before RischiModificati, so for a button in the risks' grid the window hears
    // Modificata first, the same order in which ImportaRischi emits the two.
    for (SezioneSottorecord *s : {m_rischi, m_protezioni, m_cancerogeni})
        connect(s, &SezioneSottorecord::Modificata, this, &SezioneRischiProtezioni::Modificata);
    connect(m_rischi, &SezioneSottorecord::Modificata, this, &SezioneRischiProtezioni::RischiModificati);
    connect(m_rischi, &SezioneSottorecord::ImportazioneRichiesta, this,
            &SezioneRischiProtezioni::ImportazioneRichiesta);
}

// Page and sections must point to the same visit, because the check lists use the page's pointers
// and the other buttons use the section's. The grids keep their old content until Mostra is
// called.
void SezioneRischiProtezioni::Imposta(ListeVisita &liste, records::TR_Visita &visita)
{
    m_liste = &liste;
    m_visita = &visita;
    for (SezioneSottorecord *s : {m_rischi, m_protezioni, m_cancerogeni})
        s->Imposta(liste, visita);
}

// Before Imposta this has no effect, as each section returns when it has no list.
void SezioneRischiProtezioni::Mostra()
{
    for (SezioneSottorecord *s : {m_rischi, m_protezioni, m_cancerogeni})
        s->Mostra();
}

// Works in two stages: the source's risks are gathered in a local vector, then the list is emptied
// and refilled from it. Every refusal or read error returns during the first stage.
bool SezioneRischiProtezioni::ImportaRischi(FonteImportazione fonte, const ContestoImportazione &contesto)
{
    if (fonte == FonteImportazione::ProtocolloStandard || !m_liste || !m_visita)
        return false;
    records::TRL_Vis_Rischio &rischi = m_liste->Rischi();
    // An empty result ends the import with the list untouched. The check comes before all the
    // sources, although the roles it returns are used only by the department and job role ones.
    const std::optional<services::MansioniDipendente> ruoli = MansioniImportazione(
        contesto, rischi.Conta() > 0,
        u"Sono già presenti Rischi nella Visita corrente.\r\nVuoi cancellare i rischi presenti attualmente ed "
        u"inserire quelli previsti in "_qs
            + EtichettaFonte(fonte) + u" ?"_qs);
    if (!ruoli)
        return false;
    core::Database *db = m_liste->GetDatabase();
    const int azienda = m_visita->GetCOD_AZI();

    std::vector<services::TInfoRis> voci;
    if (fonte == FonteImportazione::Dipendente) {
        if (records::TR_Dipendente *dipendente = contesto.dipendente) {
            records::TRL_Dip_Ris *righe = dipendente->GetRischi();
            // The error is kept on the employee's record, so it is tested right after the read and
            // before the returned rows are used.
            if (!dipendente->GetUltimoErrore().isEmpty()) {
                MostraErroreImportazione(core::Esito::fallito(u"Impossibile leggere i rischi del dipendente."_qs,
                                                              dipendente->GetUltimoErrore()));
                return false;
            }
            for (int i = 0; i < righe->Conta(); ++i)
                if (const records::TR_Dip_Ris *r = righe->Elemento(i); r->GetCOD_AZI() == azienda)
                    voci.push_back({r->GetCOD_RIS(), r->GetUMI_RIS(), r->GetVAL_RIS(), r->GetUMI_TEM(), r->GetVAL_TEM(),
                                    r->GetNOT_RIS()});
        }
    } else {
        services::RischiUniti uniti;
        const core::Esito e = fonte == FonteImportazione::Reparto
                                  ? services::UnisciRischiReparto(contesto.reparto, *ruoli, uniti, db)
                                  : services::UnisciRischiMansioni(*ruoli, uniti, db);
        if (!e) {
            MostraErroreImportazione(e);
            return false;
        }
        for (int i = 0; i < uniti.codici.size(); ++i) {
            // The catalogue knows the risk only.
            services::TInfoRis voce;
            // The details run parallel to the codes by index, and the size test covers a shorter
            // list: with 3 codes and 2 details, the third entry carries its code alone.
            if (fonte == FonteImportazione::Reparto && std::size_t(i) < uniti.info.size())
                voce = uniti.info[std::size_t(i)];
            // Set after the copy above, which overwrites the whole entry, so the code always comes
            // from the merged list.
            voce.codiceRischio = uniti.codici.at(i);
            voci.push_back(voce);
        }
    }

    // No path below returns early, so once the list is emptied it is also refilled, shown and
    // announced.
    rischi.Svuota();
    for (const services::TInfoRis &v : voci) {
        auto r = std::make_unique<records::TR_Vis_Rischio>(core::tstrInsert, db);
        r->SetCOD_VIS(m_visita->GetCOD_VIS());
        r->SetCOD_AZI(azienda);
        r->SetCOD_RIS(v.codiceRischio);
        r->SetUMI_RIS(v.unitaValore);
        r->SetVAL_RIS(v.valore);
        r->SetUMI_TEM(v.unitaTempo);
        r->SetVAL_TEM(v.tempo);
        r->SetNOT_RIS(v.nota);
        rischi.Aggiungi(std::move(r));
    }
    // Redrawing the section does not emit its Modificata, so the page has to send both signals
    // itself.
    m_rischi->Mostra();
    emit Modificata();
    emit RischiModificati();
    return true;
}

// The casts hold because each section passes only records it created for its own list or found
// there, together with that list's tag. A new list needs its case here.
bool SezioneRischiProtezioni::DialogoSottorecord(Lista lista, core::TMyRecord &record, bool)
{
    switch (lista) {
    case Lista::Rischi:
        return ApriRischioVisita(static_cast<records::TR_Vis_Rischio &>(record), this);
    case Lista::Protezioni:
        return ApriProtezioneVisita(static_cast<records::TR_Vis_Protezione &>(record), this);
    case Lista::Cancerogeni:
        return ApriCancerogenoVisita(static_cast<records::TR_Vis_Cancerogeni &>(record), this);
    }
    // Reached only with a value outside the three lists, and treated like a cancelled dialog.
    return false;
}

// Without a visit both codes fall back to 0, as they do in the sections.
bool SezioneRischiProtezioni::SceltaRischiMultipli(records::TRL_Vis_Rischio &rischi)
{
    return ApriRischiMultipliVisita(rischi, m_visita ? m_visita->GetCOD_AZI() : 0,
                                    m_visita ? m_visita->GetCOD_VIS() : 0, this);
}

bool SezioneRischiProtezioni::SceltaProtezioniMultiple(records::TRL_Vis_Protezione &protezioni)
{
    return ApriProtezioniMultipleVisita(protezioni, m_visita ? m_visita->GetCOD_AZI() : 0,
                                        m_visita ? m_visita->GetCOD_VIS() : 0, this);
}

} // namespace vorkan::forms
