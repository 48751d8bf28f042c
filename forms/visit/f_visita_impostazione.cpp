/*
 * Prepares the visit window for one visit: it stores the visit and its codes, adapts the pages to
 * the practice and the settings, fills the code table lists and loads the employee.
 * InizializzaVisita runs these steps in a fixed order, because the later ones read m_visita and
 * m_moduli set at the start. A failed read of the code tables stops the opening and is returned to
 * the caller, while an unread employee or unread default findings are only logged and the visit
 * still opens.
 */
#include "forms/visit/f_visita.h"

#include "core/base/interruttori.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricaopzioni.h"
#include "core/filters/filtri_dipendente.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/pagine/paginaaudit.h"
#include "forms/visit/pagine/paginadocumenti.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pulsantistrumentivisita.h"
#include "forms/visit/registro.h"
#include "forms/visit/strumentivisita.h"
#include "forms/visit/valorifissicombo.h"
#include "records/company/normopatologie.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/statoapplicazione.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

namespace vorkan::forms {

namespace {


using core::TipoTabella;

// The archive of the practice whose instrument handlers take another path.
const QString kDatabaseDesignato = u"001_Vorkan_Zentolvi_ALL"_qs;

} // namespace

// Keeps a pointer to the visit, not a copy, so the caller's object must live as long as the window
// uses it. On failure the members set so far keep their values and the employee has not been
// loaded.
core::Esito TF_Visita::InizializzaVisita(records::TR_Visita &visita)
{
    m_visita = &visita;
    m_codiceAzienda = visita.GetCOD_AZI();
    m_codiceDipendente = visita.GetCOD_DIP();
    m_codiceVisita = visita.GetCOD_VIS();
    // True only when the practice and the open archive both match; the archive name is compared
    // without regard to case.
    m_databaseDesignato =
        core::IsClienteSanDalmiro() && shell::DatabaseCorrente.compare(kDatabaseDesignato, Qt::CaseInsensitive) == 0;
    // The indicators of the visit's exam type, read once.
    m_moduli = ModuliVisita::DaEsame(*visita.GetEsame());
    // Must follow the two assignments above: it reads the visit type from m_visita and the exam
    // flags from m_moduli.
    impostaVarianti();
    impostaPulsantiStrumenti();
    if (core::Esito e = riempiTabelle(); !e)
        return e;
    caricaDipendente();
    // Any state other than insert counts as a stored visit.
    const bool memorizzata = visita.GetStato() != core::tstrInsert;
    ui.Panel3->ImpostaVisita(memorizzata);
    const records::TR_Personalizzazioni &imp = Impostazioni();
    ui.Audiometria->Imposta(imp);

    ui.PageControl1->setCurrentWidget(ui.TS_DatiVisita);
    ui.VisitaMedicaDroghe->MostraPrimaScheda();

    if (m_moduli.visitaMedica) {
        if (core::IsClientePervina())
            ui.VisitaMedica->AnamnesiPersonale()->NascondiInvalidita();
        ui.VisitaMedica->MostraMenu(m_visita->GetTIP_VIS(), m_db);
        if (imp.GetGEST_COSMED())
            ui.Spirometria->UsaNomiMef();
        if (core::IsClienteCorvasiEgidio()) {
            // This practice types these fields in another order and reaches them by mouse.
            ui.Panel3->SenzaTabulazione();
            ui.VisitaMedica->DatiGenerali()->SenzaTabulazione();
            ui.VisitaMedica->EsameObiettivo()->SenzaTabulazione();
            ui.VisitaMedica->AnamnesiPersonale()->SenzaTabulazione();
        }
    } else {
        using F = core::FlagEsame;
        // Exams other than the medical visit get a narrower window: 1000 pixels become 970 with
        // one of these four questionnaires, 900 otherwise. The cut is taken from the current
        // width, so it adds up if repeated.
        const int meno = m_moduli.Ha(F::QUELAVNOT) || m_moduli.Ha(F::QUEMUSSCH) || m_moduli.Ha(F::SONNO_OSAS)
                || m_moduli.Ha(F::CECA)
            ? 30
            : 100;
        resize(width() - meno, height());
    }
    if (m_moduli.visitaMedica)
        m_normopatologie = std::make_unique<records::TRL_Normopatologie>(m_db);
    // A false result with no error text is not logged, only a real read error is. Either way the
    // opening goes on.
    if (m_normopatologie && !m_normopatologie->CaricaTutti({}, false)
        && !m_normopatologie->GetUltimoErrore().isEmpty())
        qCWarning(registroVisita).noquote() << "default findings not read:" << m_normopatologie->GetUltimoErrore();
    if (m_moduli.Ha(core::FlagEsame::TEST_DROGHE))
        ui.TestDroghe->MostraMansione(core::IsClienteDrovena());
    // Both conditions are needed: a medical visit and this practice.
    mostraPagina(ui.TS_AccInt, m_moduli.visitaMedica && core::IsClientePervina());
    return core::Esito::riuscito();
}

// Applies the differences between practices and the right to add table entries. It relies on
// m_visita and m_moduli being set already.
void TF_Visita::impostaVarianti()
{
    if (core::IsClienteOttavioBrenzi()) {
        // The measures head the objective exam, the pre-existing conditions right below them.
        ui.VisitaMedica->EsameObiettivo()->MettiMisureInAlto(ui.VisitaMedica->DatiGenerali()->PannelloMisure(), true);
        // The family anamnesis has its own page.
        ui.VisitaMedica->AnamnesiFamiliare()->SuPaginaPropria();
        m_tabulazioneDaRifare = true;
    }
    ui.Documenti->Imposta();
    const bool nuoveVoci = core::IsModificaTabelleConsentita();
    ui.VisitaMedica->DatiGenerali()->MostraNuoveVoci(nuoveVoci);
    ui.VisitaMedica->AnamnesiPersonale()->MostraNuoveVoci(nuoveVoci);
    ui.Panel3->MostraNuoveVoci(nuoveVoci);
    ui.DatiVisita->MostraNuoveVoci(nuoveVoci);
    ui.VisitaMedica->EsameObiettivo()->MostraNuoveVoci(nuoveVoci);
    ui.VisitaMedica->AnamnesiFamiliare()->MostraNuoveVoci(nuoveVoci);
    ui.Spirometria->Imposta(nuoveVoci);
    // Shown for this practice only, and only when the visit type is 2.
    const bool esaminiPeriodici = core::IsClienteTosvani() && m_visita->GetTIP_VIS() == 2;
    ui.VisitaMedica->EsameObiettivo()->MostraEsamiPeriodici(esaminiPeriodici);
    const bool droghe = m_moduli.Ha(core::FlagEsame::ALL3B_TEST_DROGHE);
    const bool alcol = m_moduli.Ha(core::FlagEsame::ALL3B_TEST_ALCOL);
    ui.DatiVisita->MostraEsitiAllegato3B(droghe, alcol);
    ui.Panel3->ImpostaPerStudio(shell::StudioPiuDottori, core::IsVarianteCruscottoInvii());
}

// Called at opening and again by ImpostaEsame, because the ECG flag can change with the exam.
void TF_Visita::impostaPulsantiStrumenti()
{
    const records::TR_Personalizzazioni &p = Impostazioni();
    // Maps a button's name to its visibility. The loop below can only turn true into false; with
    // no instrument layer every button ends up hidden.
    QHash<QString, bool> visibili = VisibilitaPulsantiStrumenti(p, m_moduli.Ha(core::FlagEsame::ECG));
    // A button whose routine the instrument layer does not have stays hidden.
    for (auto i = visibili.begin(); i != visibili.end(); ++i)
        *i = *i && GetStrumentiVisita() && GetStrumentiVisita()->HaComando(i.key());
    // Each page receives the whole map, not just the entries for its own buttons.
    for (PaginaCampi *pagina : ui.PagineClassi())
        pagina->ImpostaPulsantiStrumenti(visibili);
    ui.TestDroghe->ImpostaLettore(p.GetGES_DIA_READER());
}

// Reads the entries of all the needed table types in one go, then hands the same list to each
// page. The header, the general page and the sections are filled twice, before and after the read.
core::Esito TF_Visita::riempiTabelle()
{
    using T = TipoTabella;
    struct Lookup {
        T tipo;
        QList<QComboBox *> combo;
    };
    // These rows hold no combos: they only add their types to the read, and the two pages fill
    // their own lists through RiempiMansioni and RiempiEsiti.
    const Lookup lookup[] = {
        {T::Spirometria, {}},
        {T::MansioneDroghe, {}},
    };
    // Each section names the types it uses; a type left out of this sum is not asked for in the
    // read.
    QList<int> tipi =
        IntestazioneVisita::TipiTabella() + PaginaDatiVisita::TipiTabella() + SezioneEsameObiettivo::TipiTabella();
    tipi += SezioneAnamnesiPersonale::TipiTabella();
    tipi += SezioneDatiGeneraliVisitaMedica::TipiTabella();
    QHash<int, QList<QComboBox *>> perTipo;
    for (const Lookup &l : lookup) {
        tipi << int(l.tipo);
        perTipo.insert(int(l.tipo), l.combo);
        for (QComboBox *c : l.combo)
            c->clear();
    }
    // The list has not been read yet in this first round. If the read finds no entries, the second
    // round is skipped and this state is what remains.
    core::TRL_Tabelle voci(0, m_db);
    ui.Panel3->RiempiTabelle(voci);
    ui.DatiVisita->RiempiTabelle(voci);
    ui.VisitaMedica->AnamnesiPersonale()->RiempiTabelle(voci);
    ui.VisitaMedica->DatiGenerali()->RiempiTabelle(voci);
    ui.VisitaMedica->EsameObiettivo()->RiempiTabelle(voci);
    // False has two meanings: with an error text the visit must not open, without one the tables
    // simply have no entries.
    if (!voci.CaricaTipi(tipi)) {
        if (!voci.GetUltimoErrore().isEmpty())
            return core::Esito::fallito(u"Impossibile leggere le tabelle della visita: la visita non viene aperta."_qs,
                                        voci.GetUltimoErrore());
        // These two pages were not in the first round, so they are filled here even when the list
        // is empty.
        ui.TestDroghe->RiempiMansioni(voci);
        ui.Spirometria->RiempiEsiti(voci);
        return core::Esito::riuscito(); // no entries: the combos stay empty
    }
    // The pages that hold their lists take their entries from the same read.
    ui.TestDroghe->RiempiMansioni(voci);
    ui.Spirometria->RiempiEsiti(voci);
    for (int i = 0; i < voci.Conta(); ++i) {
        const core::TR_Tabelle &v = *voci.Elemento(i);
        // A type without combos yields an empty list, so its entries are passed over. The code
        // goes in as item data beside the description.
        for (QComboBox *c : perTipo.value(v.GetTipoTabella()))
            c->addItem(v.GetDESCRIZ(), v.GetCODICE());
    }
    // Qt selects the first item added to an empty combo; -1 takes that choice away.
    for (const Lookup &l : lookup)
        for (QComboBox *c : l.combo)
            c->setCurrentIndex(-1);
    // The second round, now with the entries read.
    ui.Panel3->RiempiTabelle(voci);
    ui.DatiVisita->RiempiTabelle(voci);
    ui.VisitaMedica->AnamnesiPersonale()->RiempiTabelle(voci);
    ui.VisitaMedica->DatiGenerali()->RiempiTabelle(voci);
    ui.VisitaMedica->EsameObiettivo()->RiempiTabelle(voci);
    return core::Esito::riuscito();
}

// Clears the previous employee first, so a failed read cannot leave someone else's data in the
// window. Code 0 means no employee and skips the read.
void TF_Visita::caricaDipendente()
{
    m_dipendente.reset();
    m_sessoDipendente = 0;
    records::TRL_Dipendente dipendenti(m_db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(m_codiceDipendente);
    if (m_codiceDipendente != 0 && dipendenti.Carica(filtro, {}, true)) {
        std::vector<std::unique_ptr<core::ElementoLista>> righe = dipendenti.Rilascia();
        // Rilascia hands over the rows; the first becomes owned by m_dipendente, and any others
        // are destroyed with the vector. A true result from Carica is taken to mean at least one
        // row, as front() needs one.
        m_dipendente.reset(static_cast<records::TR_Dipendente *>(righe.front().release()));
        m_sessoDipendente = m_dipendente->GetSessoMF();
    } else if (!dipendenti.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "employee" << m_codiceDipendente
                                            << "of the visit not read:" << dipendenti.GetUltimoErrore();
    }
    // Only sex 2 shows the female anamnesis; with no employee the value is 0 and it stays hidden.
    ui.VisitaMedica->AnamnesiPersonale()->MostraAnamnesiFemminile(m_sessoDipendente == 2);
    // An unread employee is passed as no value, which keeps it distinct from an employee whose sex
    // is 0.
    ui.Audit->ImpostaSesso(m_dipendente ? std::optional<int>(m_sessoDipendente) : std::nullopt);
}

} // namespace vorkan::forms
