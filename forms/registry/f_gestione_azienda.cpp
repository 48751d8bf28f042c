#include "forms/registry/f_gestione_azienda.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/fr_aziendadati1.h"
#include "forms/registry/fr_aziendadati2.h"
#include "forms/registry/fr_aziendadocumenti.h"
#include "forms/registry/fr_aziendafatture.h"
#include "forms/registry/fr_aziendanumerodipendenti.h"
#include "forms/registry/fr_aziendapersone.h"
#include "forms/registry/fr_aziendaportale.h"
#include "forms/registry/fr_aziendaservizi.h"
#include "forms/registry/fr_aziendasopralluoghi.h"
#include "forms/registry/fr_aziendastabilimenti.h"
#include "forms/registry/fr_aziendatariffario.h"
#include "forms/registry/fr_emailinviate.h"
#include "records/company/azienda.h"
#include "records/company/fatture.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "records/settings/personalizzazioni.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

using records::TR_Azienda;

namespace {

constexpr int kTipoDestinatarioAzienda = 1;

} // namespace

TF_Azienda::TF_Azienda(TR_Azienda &azienda, const QString &utente, bool documenti, QWidget *parent)
    : FinestraRecord(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , PSB_Salva(I_Conferma)
    , PSB_Annulla(I_Annulla)
    , m_azienda(azienda)
    , m_utente(utente)
    , m_documenti(documenti)
{
    setObjectName(u"F_Azienda"_qs);
    setWindowTitle(u"Gestione Azienda"_qs);
    m_tipoUtente = core::GetTipoUtente(utente, azienda.GetDatabase());
    m_piuDottori = core::InstallazionePiuDottori();

    auto *panel2 = new QWidget(this);
    panel2->setObjectName(u"Panel2"_qs);
    L_Codice = new QLabel(u"Codice"_qs, panel2);
    L_Codice->setObjectName(u"L_Codice"_qs);
    E_Codice = CreaCampo(panel2, u"E_Codice"_qs, 0);
    E_Codice->setReadOnly(true);
    MLE_Nome = CreaCampo(panel2, u"MLE_Nome"_qs, 60, true);
    auto *testa = new QHBoxLayout(panel2);
    testa->addWidget(L_Codice);
    testa->addWidget(E_Codice);
    testa->addWidget(new QLabel(u"Ragione sociale"_qs, panel2));
    testa->addWidget(MLE_Nome, 1);

    PC_Azienda = new QTabWidget(this);
    PC_Azienda->setObjectName(u"PC_Azienda"_qs);
    m_dati1 = new TFR_AziendaDati1(m_piuDottori, PC_Azienda);
    PC_Azienda->addTab(m_dati1, u"Dati generali"_qs);
    m_dati2 = new TFR_AziendaDati2(PC_Azienda);
    PC_Azienda->addTab(m_dati2, u"Dati - 2"_qs);
    m_siti = new TFR_AziendaStabilimenti(PC_Azienda);
    PC_Azienda->addTab(m_siti, u"Stabilimenti"_qs);
    m_personale = new TFR_AziendaPersone(PC_Azienda);
    PC_Azienda->addTab(m_personale, u"Personale resp."_qs);
    m_sopralluoghiAzienda = new TFR_AziendaSopralluoghi(
        [this] {
            if (!Salva())
                return false;
            riempiListe();
            return true;
        },
        PC_Azienda);
    PC_Azienda->addTab(m_sopralluoghiAzienda, u"Sopralluoghi"_qs);
    m_serviziResi = new TFR_AziendaServizi(m_piuDottori, PC_Azienda);
    PC_Azienda->addTab(m_serviziResi, u"Servizi"_qs);
    m_tariffario = new TFR_AziendaTariffario(PC_Azienda);
    PC_Azienda->addTab(m_tariffario, u"Tariffario"_qs);
    m_fattureEmesse = new TFR_AziendaFatture(PC_Azienda);
    PC_Azienda->addTab(m_fattureEmesse, u"Fatture emesse"_qs);
    m_numeri = new TFR_AziendaNumeroDipendenti(PC_Azienda);
    PC_Azienda->addTab(m_numeri, u"Nr. Dip. (All. 3B)"_qs);
    m_portale = new TFR_AziendaPortale([this] { return m_dati1->Email(); }, PC_Azienda);
    PC_Azienda->addTab(m_portale, u"Portale"_qs);
    m_archivio = new TFR_AziendaDocumenti([this] { return m_dati1->Email(); }, PC_Azienda);
    PC_Azienda->addTab(m_archivio, u"Documenti"_qs);
    m_email = new TFR_EmailInviate(PC_Azienda);
    m_email->setObjectName(u"TS_Email"_qs);
    PC_Azienda->addTab(m_email, u"Email"_qs);
    connect(m_sopralluoghiAzienda, &TFR_AziendaSopralluoghi::ListeModificate, this, [this] { SegnaModificata(); });
    connect(m_serviziResi, &TFR_AziendaServizi::ListeModificate, this, [this] { SegnaModificata(); });
    connect(m_fattureEmesse, &TFR_AziendaFatture::ListeModificate, this, [this] { SegnaModificata(); });
    connect(m_numeri, &TFR_AziendaNumeroDipendenti::ListeModificate, this, [this] { SegnaModificata(); });
    connect(m_siti, &TFR_AziendaStabilimenti::ListeModificate, this, [this] { SegnaModificata(); });
    connect(m_personale, &TFR_AziendaPersone::ListeModificate, this, [this] { SegnaModificata(); });
    // The bank branch is where the typist leaves the registered office's town behind.
    connect(m_tariffario, &TFR_AziendaTariffario::FilialeLasciata, this,
            [this] { m_dati1->CompletaSede(); });

    auto *gestione = new QWidget(this);
    gestione->setObjectName(u"P_Gestione"_qs);
    PSB_SalvaAzienda = new QPushButton(u"&Salva"_qs, gestione);
    PSB_SalvaAzienda->setObjectName(u"PSB_SalvaAzienda"_qs);
    for (QPushButton *p : {PSB_Salva, PSB_Annulla, PSB_SalvaAzienda})
        p->setAutoDefault(false);
    Pulsanti()->addButton(PSB_SalvaAzienda, QDialogButtonBox::ActionRole);
    auto *fondo = new QHBoxLayout(gestione);
    fondo->setContentsMargins(0, 0, 0, 0);
    fondo->addWidget(Pulsanti());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel2);
    // The general data need more height than a laptop's screen may give: the tabs scroll.
    QScrollArea *pagine = core::PagineScorrevoli(PC_Azienda, u"SA_Pagine"_qs);
    layout->addWidget(pagine, 1);
    layout->addWidget(gestione);
    setMinimumSize(760, 560);
    core::DimensionaNelloSchermo(this, QSize(900, 640), pagine);

    connect(PSB_SalvaAzienda, &QPushButton::clicked, this, &TF_Azienda::PSB_SalvaAziendaClick);

    impostaControlli();
    limitaSchede();
    // The documents and e-mail tabs are the folder's and the mailbox's, not the record's.
    NonSeguire(m_archivio);
    NonSeguire(m_email);
}

bool TF_Azienda::Carica()
{
    if (!caricaListe())
        return false;
    recordAControlli();
    riempiListe();
    connect(PC_Azienda, &QTabWidget::currentChanged, this, &TF_Azienda::schedaCambiata, Qt::UniqueConnection);
    if (m_documenti && IsTabVisibile(m_archivio))
        PC_Azienda->setCurrentWidget(m_archivio);
    SegnaInvariata();
    return true;
}

TF_Azienda::~TF_Azienda() = default;

void TF_Azienda::impostaControlli()
{
    const bool nuova = m_azienda.GetStato() == core::tstrInsert;
    L_Codice->setVisible(!nuova);
    E_Codice->setVisible(!nuova);
    m_dati1->Prepara(m_azienda.GetDatabase());
    m_tariffario->Prepara(m_azienda.GetDatabase());
    PC_Azienda->setCurrentWidget(m_dati1);
    if (nuova)
        MLE_Nome->setFocus();
    else {
        MLE_Nome->setFocusPolicy(Qt::ClickFocus);
        m_dati1->MettiFuoco();
    }
    m_portale->Prepara(m_azienda);
}

bool TF_Azienda::caricaListe()
{
    core::Database *db = m_azienda.GetDatabase();
    m_sopralluoghi = std::make_unique<records::TRL_Azi_Sopralluogo>(db);
    m_stabilimenti = std::make_unique<records::TRL_Azi_Stabilimento>(db);
    m_servizi = std::make_unique<records::TRL_Azi_Servizi>(db);
    m_numeroDipendenti = std::make_unique<records::TRL_Azi_Nr_Dip>(db);
    m_fatture = std::make_unique<records::TRL_Azi_Fattura>(db);
    m_codiceAzienda = m_azienda.GetCOD_AZI();
    m_numeri->SetAzienda(m_codiceAzienda);
    m_numeri->Imposta(*m_numeroDipendenti, *m_stabilimenti, db);
    m_fattureEmesse->SetAzienda(m_codiceAzienda);
    m_fattureEmesse->Imposta(*m_fatture, *m_servizi, *m_sopralluoghi, db);
    m_serviziResi->SetAzienda(m_codiceAzienda);
    m_serviziResi->Imposta(*m_servizi, db);
    m_sopralluoghiAzienda->SetAzienda(m_codiceAzienda);
    m_sopralluoghiAzienda->Imposta(*m_sopralluoghi, *m_stabilimenti, db);
    m_siti->SetAzienda(m_codiceAzienda);
    m_siti->Imposta(*m_stabilimenti, db);
    std::array<records::TRL_Azi_Persone *, 7> perTipo{};
    for (size_t i = 0; i < m_persone.size(); ++i) {
        m_persone.at(i) = std::make_unique<records::TRL_Azi_Persone>(db);
        perTipo.at(i) = m_persone.at(i).get();
    }
    m_personale->SetAzienda(m_codiceAzienda);
    m_personale->Imposta(perTipo, db);
    if (m_azienda.GetStato() != core::tstrUpdate)
        return true;
    m_nomeApertura = m_azienda.GetNOM_AZI();
    core::TFiltroAzienda filtro;
    filtro.SetCodice(m_codiceAzienda);
    // No row is no failure: only a reason is. A list that did not load keeps the window
    // shut, or its save would write it back empty.
    LetturaListe liste;
    bool ok = liste.Letta(m_sopralluoghi->CaricaPerAzienda(filtro, false), *m_sopralluoghi, u"Sopralluoghi"_qs)
        && liste.Letta(m_stabilimenti->CaricaPerAzienda(filtro, false), *m_stabilimenti, u"Stabilimenti"_qs)
        && liste.Letta(m_servizi->CaricaPerAzienda(filtro, false), *m_servizi, u"Servizi"_qs)
        && liste.Letta(m_numeroDipendenti->CaricaPerAzienda(filtro, false), *m_numeroDipendenti, u"Nr. Dip. (All. 3B)"_qs)
        && liste.Letta(m_fatture->CaricaPerAzienda(filtro, false), *m_fatture, u"Fatture emesse"_qs);
    for (int tipo = 1; ok && tipo <= 7; ++tipo) {
        core::TFiltroAziendaPersone persone;
        persone.SetCOD_AZI(m_codiceAzienda);
        persone.SetTIP_PRS(tipo);
        ok = liste.Letta(Persone(tipo).Carica(persone, false), Persone(tipo), u"Personale resp."_qs);
    }
    if (!ok)
        liste.Mostra();
    return ok;
}

void TF_Azienda::schedaCambiata(int indice)
{
    QWidget *scheda = PC_Azienda->widget(indice);
    if (scheda == m_archivio) {
        m_archivio->Imposta(m_codiceAzienda, m_azienda.GetDatabase());
        m_archivio->Carica();
    } else if (scheda == m_email) {
        m_email->Imposta(kTipoDestinatarioAzienda, m_codiceAzienda, 0, m_azienda.GetDatabase());
        m_email->Carica();
    }
}

bool TF_Azienda::IsTabVisibile(QWidget *tab) const { return PC_Azienda->isTabVisible(PC_Azienda->indexOf(tab)); }

void TF_Azienda::limitaSchede()
{
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    const bool portale = p && !p->GetPOR_PSW().isEmpty() && !p->GetPOR_URL().isEmpty() && !p->GetPOR_USR().isEmpty()
        && !p->GetPOR_PAT().isEmpty();
    for (int i = 0; i < PC_Azienda->count(); ++i) {
        QWidget *scheda = PC_Azienda->widget(i);
        bool visibile = SchedaConsentita(m_tipoUtente, scheda->objectName());
        if (scheda == m_portale)
            visibile = visibile && portale;
        PC_Azienda->setTabVisible(i, visibile);
    }
}

bool SchedaConsentita(int tipoUtente, const QString &scheda)
{
    switch (tipoUtente) {
    case 2:
        return scheda == u"TS_Sopralluoghi" || scheda == u"TS_Documenti";
    case 3:
        return scheda == u"TS_Dati1" || scheda == u"TS_Stabilimenti" || scheda == u"TS_Persone"
            || scheda == u"TS_Documenti";
    default:
        return true;
    }
}

void TF_Azienda::recordAControlli()
{
    const TR_Azienda &a = m_azienda;
    E_Codice->setText(QString::number(a.GetCOD_AZI()));
    MLE_Nome->setText(a.GetNOM_AZI());
    m_dati1->RigaASchermo(a);
    m_dati2->RigaASchermo(a);
    m_tariffario->RigaASchermo(a);
    m_portale->RigaASchermo(a);
}

void TF_Azienda::controlliARecord()
{
    TR_Azienda &a = m_azienda;
    a.SetNOM_AZI(MLE_Nome->text().trimmed());
    m_dati1->SchermoARiga(a);
    m_dati2->SchermoARiga(a);
    m_tariffario->SchermoARiga(a);
    m_portale->SchermoARiga(a);
}

QString TF_Azienda::Verifica() const
{
    QString errori;
    if (E_Codice->text().isEmpty())
        errori += u"Codice Azienda non impostato.\r\n"_qs;
    if (MLE_Nome->text().isEmpty())
        errori += u"Nome Azienda non impostato.\r\n"_qs;
    errori += m_dati1->Verifica();
    return errori;
}

bool TF_Azienda::Controlla() { return NessunErrore(Verifica()); }

void TF_Azienda::PSB_SalvaAziendaClick()
{
    if (!Salva())
        return;
    riempiListe();
    core::Informa(u"Salvataggio effettuato."_qs);
}

void TF_Azienda::riempiListe()
{
    m_sopralluoghiAzienda->Mostra();
    m_siti->Mostra();
    m_personale->Mostra();
    m_serviziResi->Mostra();
    m_fattureEmesse->Mostra();
    m_numeri->Mostra();
}

bool ApriAzienda(TR_Azienda &azienda, const QString &utente, bool documenti, QWidget *parent)
{
    TF_Azienda finestra(azienda, utente, documenti, parent);
    return ApriFinestraRecord(finestra);
}

} // namespace vorkan::forms
