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
#include "forms/visit/percorsivisita.h"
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

core::Esito TF_Visita::InizializzaVisita(records::TR_Visita &visita)
{
    m_visita = &visita;
    m_codiceAzienda = visita.GetCOD_AZI();
    m_codiceDipendente = visita.GetCOD_DIP();
    m_codiceVisita = visita.GetCOD_VIS();
    m_databaseDesignato =
        core::IsClienteSanDalmiro() && shell::DatabaseCorrente.compare(kDatabaseDesignato, Qt::CaseInsensitive) == 0;
    // The indicators of the visit's exam type, read once.
    m_moduli = ModuliVisita::DaEsame(*visita.GetEsame());
    impostaVarianti();
    impostaPulsantiStrumenti();
    if (core::Esito e = riempiTabelle(); !e)
        return e;
    caricaDipendente();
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
        const int meno = m_moduli.Ha(F::QUELAVNOT) || m_moduli.Ha(F::QUEMUSSCH) || m_moduli.Ha(F::SONNO_OSAS)
                || m_moduli.Ha(F::CECA)
            ? 30
            : 100;
        resize(width() - meno, height());
    }
    if (m_moduli.visitaMedica)
        m_normopatologie = std::make_unique<records::TRL_Normopatologie>(m_db);
    if (m_normopatologie && !m_normopatologie->CaricaTutti({}, false)
        && !m_normopatologie->GetUltimoErrore().isEmpty())
        qCWarning(registroVisita).noquote() << "default findings not read:" << m_normopatologie->GetUltimoErrore();
    if (m_moduli.Ha(core::FlagEsame::TEST_DROGHE))
        ui.TestDroghe->MostraMansione(core::IsClienteDrovena());
    mostraPagina(ui.TS_AccInt, m_moduli.visitaMedica && core::IsClientePervina());
    return core::Esito::riuscito();
}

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
    const bool esaminiPeriodici = core::IsClienteTosvani() && m_visita->GetTIP_VIS() == 2;
    ui.VisitaMedica->EsameObiettivo()->MostraEsamiPeriodici(esaminiPeriodici);
    const bool droghe = m_moduli.Ha(core::FlagEsame::ALL3B_TEST_DROGHE);
    const bool alcol = m_moduli.Ha(core::FlagEsame::ALL3B_TEST_ALCOL);
    ui.DatiVisita->MostraEsitiAllegato3B(droghe, alcol);
    ui.Panel3->ImpostaPerStudio(shell::StudioPiuDottori, core::IsVarianteCruscottoInvii());
}

void TF_Visita::impostaPulsantiStrumenti()
{
    const records::TR_Personalizzazioni &p = Impostazioni();
    const bool ecg = m_moduli.Ha(core::FlagEsame::ECG);
    const auto pieno = [](const QString &t) { return !t.trimmed().isEmpty(); };
    struct Regola {
        const char16_t *pulsante;
        bool visibile;
    };
    const bool corvasi = core::IsClienteCorvasiEgidio();
    const Regola regole[] = {
        {u"I_EspSpiro2000", p.GetGEST_SPIRO2000()},
        {u"I_ImpSpiro2000", p.GetGEST_SPIRO2000()},
        {u"I_EspWinSpiroPro", p.GetGEST_WINSPIROPRO()},
        {u"I_ImpWinSpiroPro", p.GetGEST_WINSPIROPRO()},
        {u"I_RiapriWinSpiroPro", p.GetGEST_WINSPIROPRO() && !IsPercorsoTerminalServer(p.GetWINSPIROPRO_PDF())},
        {u"I_EspAudioConsole", p.GetGEST_AUDIOCONSOLE()},
        {u"I_ImpAudioConsole", p.GetGEST_AUDIOCONSOLE()},
        {u"I_EspMirSpiro", p.GetGES_MIRSPIRO()},
        {u"I_ImpMirSpiro", p.GetMIRSPIRO_PDF()},
        {u"I_EspPTFSuite", p.GetGEST_COSMED()},
        {u"I_ImpPTFSuite", p.GetGEST_COSMED()},
        {u"I_EspDIAReader", p.GetGES_DIA_READER()},
        {u"I_ImpDIAReader", p.GetGES_DIA_READER()},
        {u"I_EspDiana", p.GetGES_DIANA()},
        {u"I_ImpDiana", p.GetGES_DIANA()},
        {u"I_DaisyImpPdf", p.GetGEST_DAISY() && pieno(p.GetDAISY_PDF())},
        {u"I_EspAudioInventis", p.GetGEST_MAESTRO() && pieno(p.GetMAESTRO_EXE())},
        {u"I_ImpAudioInventis", p.GetGEST_MAESTRO() && pieno(p.GetMAESTRO_EXE())},
        {u"I_ImpMds", p.GetGEST_MDS()},
        {u"I_DxLinkEsp", p.GetGEST_DXL()},
        {u"I_DxLinkImp", p.GetGEST_DXL()},
        {u"Button1", corvasi},
        {u"Button2", corvasi},
        {u"Button3", corvasi},
        {u"I_RiapriAudioConsole", corvasi},
        {u"PSB_TouchEcgPatientGdt", ecg && p.GetGEST_TOUCHECG() && pieno(p.GetPATH_TOUCHECG_APPLICATION())},
        {u"PSB_TouchEcgEsamePdf", ecg && p.GetGEST_TOUCHECG() && pieno(p.GetPATH_TOUCHECG_EXAM_PDF())},
        {u"PSB_EdanEcgPatientGdt", ecg && p.GetGEST_EDANECG() && pieno(p.GetPATH_EDANECG_FILE_GDT_DIP())},
        {u"PSB_EdanEcgEsamePdf", ecg && p.GetGEST_EDANECG() && pieno(p.GetPATH_EDANECG_PATH_PDF())
                                     && pieno(p.GetPATH_TOUCHECG_PDF_REGEX())},
        {u"PSB_ECGDaImg", ecg && core::IsVarianteECGDaImmagini()},
    };
    QHash<QString, bool> visibili;
    for (const Regola &r : regole)
        visibili.insert(QString::fromUtf16(r.pulsante), r.visibile);
    StrumentiVisita *strumenti = GetStrumentiVisita();
    for (QToolButton *b : PulsantiStrumenti()) {
        const QString nome = b->objectName();
        const auto regola = visibili.constFind(nome);
        if (regola == visibili.cend())
            continue;
        // A button whose routine the instrument layer does not have stays hidden.
        b->setVisible(*regola && strumenti && strumenti->HaComando(nome));
        if (!b->property("vorkanCollegato").toBool()) {
            b->setProperty("vorkanCollegato", true);
            connect(b, &QToolButton::clicked, this, [this, nome] {
                if (StrumentiVisita *s = GetStrumentiVisita(); s && s->HaComando(nome))
                    s->EseguiComando(nome, *this);
            });
        }
    }
    ui.TestDroghe->ImpostaLettore(p.GetGES_DIA_READER());
    connect(ui.TestDroghe, &PaginaTestDroghe::CassettaCliccata, this, &TF_Visita::CassettaDIAReaderClick,
            Qt::UniqueConnection);
}

QList<QToolButton *> TF_Visita::PulsantiStrumenti() const
{
    return ui.PulsantiStrumenti + ui.Audiometria->PulsantiStrumenti() + ui.Spirometria->PulsantiStrumenti()
         + ui.TestDroghe->PulsantiStrumenti();
}

void TF_Visita::CassettaDIAReaderClick()
{
    // The cassette picture runs the DIA Reader import, as its button does.
    if (StrumentiVisita *s = GetStrumentiVisita(); s && s->HaComando(u"I_ImpDIAReader"_qs))
        s->EseguiComando(u"I_ImpDIAReader"_qs, *this);
}

core::Esito TF_Visita::riempiTabelle()
{
    using T = TipoTabella;
    struct Lookup {
        T tipo;
        QList<QComboBox *> combo;
    };
    const Lookup lookup[] = {
        {T::Spirometria, {}},
        {T::MansioneDroghe, {}},
    };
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
    core::TRL_Tabelle voci(0, m_db);
    ui.Panel3->RiempiTabelle(voci);
    ui.DatiVisita->RiempiTabelle(voci);
    ui.VisitaMedica->AnamnesiPersonale()->RiempiTabelle(voci);
    ui.VisitaMedica->DatiGenerali()->RiempiTabelle(voci);
    ui.VisitaMedica->EsameObiettivo()->RiempiTabelle(voci);
    if (!voci.CaricaTipi(tipi)) {
        if (!voci.GetUltimoErrore().isEmpty())
            return core::Esito::fallito(u"Impossibile leggere le tabelle della visita: la visita non viene aperta."_qs,
                                        voci.GetUltimoErrore());
        ui.TestDroghe->RiempiMansioni(voci);
        ui.Spirometria->RiempiEsiti(voci);
        return core::Esito::riuscito(); // no entries: the combos stay empty
    }
    // The pages that hold their lists take their entries from the same read.
    ui.TestDroghe->RiempiMansioni(voci);
    ui.Spirometria->RiempiEsiti(voci);
    for (int i = 0; i < voci.Conta(); ++i) {
        const core::TR_Tabelle &v = *voci.Elemento(i);
        for (QComboBox *c : perTipo.value(v.GetTipoTabella()))
            c->addItem(v.GetDESCRIZ(), v.GetCODICE());
    }
    for (const Lookup &l : lookup)
        for (QComboBox *c : l.combo)
            c->setCurrentIndex(-1);
    ui.Panel3->RiempiTabelle(voci);
    ui.DatiVisita->RiempiTabelle(voci);
    ui.VisitaMedica->AnamnesiPersonale()->RiempiTabelle(voci);
    ui.VisitaMedica->DatiGenerali()->RiempiTabelle(voci);
    ui.VisitaMedica->EsameObiettivo()->RiempiTabelle(voci);
    return core::Esito::riuscito();
}

void TF_Visita::caricaDipendente()
{
    m_dipendente.reset();
    m_sessoDipendente = 0;
    records::TRL_Dipendente dipendenti(m_db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(m_codiceDipendente);
    if (m_codiceDipendente != 0 && dipendenti.Carica(filtro, {}, true)) {
        std::vector<std::unique_ptr<core::ElementoLista>> righe = dipendenti.Rilascia();
        m_dipendente.reset(static_cast<records::TR_Dipendente *>(righe.front().release()));
        m_sessoDipendente = m_dipendente->GetSessoMF();
    } else if (!dipendenti.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "employee" << m_codiceDipendente
                                            << "of the visit not read:" << dipendenti.GetUltimoErrore();
    }
    ui.VisitaMedica->AnamnesiPersonale()->MostraAnamnesiFemminile(m_sessoDipendente == 2);
    ui.Audit->ImpostaSesso(m_dipendente ? std::optional<int>(m_sessoDipendente) : std::nullopt);
}

} // namespace vorkan::forms
