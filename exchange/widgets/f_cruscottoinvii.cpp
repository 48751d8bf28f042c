#include "exchange/widgets/f_cruscottoinvii.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/db/database.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/termini.h"
#include "core/ui/ml_dtedit.h"
#include "exchange/registro.h"
#include "records/company/azienda.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::exchange {

namespace {

const QStringList kIntestazioni = {u"Data"_qs,        u"Ora"_qs,    u"Nominativo"_qs, u"Cod. Fiscale"_qs,
                                   u"Tipo Visita"_qs, u"Data Visita"_qs, u"Esito"_qs, u"Lim. 1"_qs,
                                   u"Lim. 2"_qs,      u"Lim. 3"_qs, u"Note"_qs,       u"Data Scadenza "_qs,
                                   u"Azienda"_qs};

} // namespace

TF_CruscottoInvii::TF_CruscottoInvii(QWidget *parent, core::Database *db)
    : core::DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"F_CruscottoInvii"_qs);
    setWindowTitle(u"Cruscotto invii"_qs);
    auto *criteri = new QWidget(this);
    auto *g = new QGridLayout(criteri);
    DE_DaData = core::CreaControllo<core::TML_DTEdit>(criteri, u"DE_DaData"_qs);
    DE_AData = core::CreaControllo<core::TML_DTEdit>(criteri, u"DE_AData"_qs);
    for (core::TML_DTEdit *d : {DE_DaData, DE_AData}) {
        d->SetConDateNulle(true);
        d->ImpostaData({});
    }
    CB_Azienda = core::CreaControllo<QComboBox>(criteri, u"CB_Azienda"_qs);
    CB_Azienda->setEditable(false);
    CB_Azienda->setMinimumContentsLength(30);
    E_Dipendente = core::CreaControllo<QLineEdit>(criteri, u"E_Dipendente"_qs);
    E_Dipendente->setMaxLength(4);
    g->addWidget(new QLabel(u"Da Data"_qs, criteri), 0, 0);
    g->addWidget(DE_DaData, 0, 1);
    g->addWidget(new QLabel(u"A Data"_qs, criteri), 0, 2);
    g->addWidget(DE_AData, 0, 3);
    g->addWidget(new QLabel(u"Azienda"_qs, criteri), 1, 0);
    g->addWidget(CB_Azienda, 1, 1, 1, 3);
    g->addWidget(new QLabel(u"Dipendente"_qs, criteri), 2, 0);
    g->addWidget(E_Dipendente, 2, 1);
    g->setColumnStretch(4, 1);

    auto *pannello = new QWidget(this);
    auto *pulsanti = new QHBoxLayout(pannello);
    PSB_Elabora = core::CreaPulsanteRapido(pannello, u"PSB_Elabora"_qs, u"&Elabora"_qs);
    PSB_Word = core::CreaPulsanteRapido(pannello, u"PSB_Word"_qs, u"Apri in &Word"_qs);
    PSB_Excel = core::CreaPulsanteRapido(pannello, u"PSB_Excel"_qs, u"Apri in E&xcel"_qs);
    PSB_Esci = core::CreaPulsanteRapido(pannello, u"PSB_Esci"_qs, u"E&sci"_qs);
    pulsanti->addWidget(PSB_Elabora);
    pulsanti->addWidget(PSB_Word);
    pulsanti->addWidget(PSB_Excel);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);
    for (QToolButton *b : {PSB_Word, PSB_Excel}) {
        b->setEnabled(false);
        b->setVisible(core::GetGriglieUfficio() != nullptr);
    }

    m_griglia.ImpostaIntestazione({}, kIntestazioni);
    ASG_Invii = core::CreaControllo<QTableView>(this, u"ASG_Invii"_qs);
    ASG_Invii->setModel(&m_griglia);
    ASG_Invii->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Invii->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Invii->verticalHeader()->hide();
    ASG_Invii->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(criteri);
    layout->addWidget(pannello);
    layout->addWidget(ASG_Invii, 1);
    resize(900, 520);

    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_CruscottoInvii::PSB_ElaboraClick);
    connect(PSB_Word, &QToolButton::clicked, this, &TF_CruscottoInvii::PSB_WordClick);
    connect(PSB_Excel, &QToolButton::clicked, this, &TF_CruscottoInvii::PSB_ExcelClick);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
    caricaAziende();
}

void TF_CruscottoInvii::caricaAziende()
{
    const std::optional<core::TXMLImpostazioniType> impostazioni = core::LeggiFileImpostazioni();
    if (!impostazioni)
        return;
    bool primo = true;
    for (const auto &[nome, frammento] : impostazioni->FigliAnnidati(u"AziendeCruscottoInvii"_qs)) {
        if (nome != u"Frammento"_qs || frammento.isEmpty())
            continue;
        records::TRL_Azienda aziende(m_db);
        core::TFiltroAzienda filtro;
        filtro.SetNomeParziale(frammento);
        if (!aziende.Carica(filtro, false)) {
            // A fragment that finds no company is no fault.
            if (!aziende.GetUltimoErrore().isEmpty())
                qCWarning(registroScambio).noquote() << "dashboard companies not read:" << aziende.GetUltimoErrore();
            continue;
        }
        // The empty entry, any company, heads the first fragment's names.
        if (primo && aziende.Conta() > 0)
            CB_Azienda->addItem(QString());
        primo = false;
        for (int i = 0; i < aziende.Conta(); ++i)
            CB_Azienda->addItem(aziende.Elemento(i)->GetNOM_AZI());
    }
}

void TF_CruscottoInvii::PSB_ElaboraClick()
{
    const QDate da = DE_DaData->LeggiData(), a = DE_AData->LeggiData();
    const bool date = core::termini::IsIntervallo(da, a);
    const QString azienda = CB_Azienda->currentText();
    const QString dipendente = E_Dipendente->text();
    if (!date && azienda.isEmpty() && dipendente.isEmpty()) {
        core::Informa(u"Impostare almeno un campo per la ricerca"_qs);
        return;
    }
    core::ComandoSql condizione;
    const auto e = [&] {
        if (!condizione.isEmpty())
            condizione.Testo(u" AND "_qs);
    };
    if (date) {
        condizione.Testo(u"DAT_INVIO BETWEEN "_qs).Parametro(da).Testo(u" AND "_qs).Parametro(a);
    }
    if (!azienda.isEmpty()) {
        e();
        condizione.Testo(u"NOM_AZI = "_qs).Parametro(azienda);
    }
    if (!dipendente.isEmpty()) {
        e();
        condizione.Testo(u"COGNOME || ' ' || NOME"_qs);
        core::termini::AccodaLike(condizione, core::termini::EscapeLike(dipendente) + u'%');
    }
    core::ComandoSql comando(u"SELECT DAT_INVIO, ORA_INVIO, COGNOME, NOME, COD_FIS, TIP_VIS, DAT_VIS, ESITO,"
                             " CAT_LIM1, CAT_LIM2, CAT_LIM3, NOT_LIM, DAT_SCAD, NOM_AZI FROM INVII_VELTRA WHERE "_qs);
    comando.Accoda(condizione).Testo(u" ORDER BY DAT_INVIO, ORA_INVIO"_qs);
    core::fb::ResultSet righe;
    try {
        righe = core::DatabaseOPredefinito(m_db)->Seleziona(comando);
    } catch (const core::fb::Error &errore) {
        qCWarning(registroScambio).noquote() << "sendings not read:" << errore.messaggio();
        return;
    }
    m_griglia.Svuota();
    for (int r = 0; r < righe.ContaRighe(); ++r) {
        const auto v = [&](int c) { return righe.valore(r, c).TestoGenerico(); };
        const int riga = m_griglia.AggiungiRiga();
        const QString celle[] = {v(0), v(1).trimmed(), v(2) + u' ' + v(3), v(4),  v(5), v(6), v(7),
                                 v(8), v(9),           v(10),             v(11), v(12), v(13)};
        for (int c = 0; c < 13; ++c)
            m_griglia.ImpostaTesto(riga, c, celle[c]);
    }
    PSB_Word->setEnabled(m_griglia.rowCount() > 0);
    PSB_Excel->setEnabled(m_griglia.rowCount() > 0);
}

void TF_CruscottoInvii::PSB_WordClick()
{
    core::GriglieUfficio *ufficio = core::GetGriglieUfficio();
    if (!ufficio)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    const core::PersonalizzazioniStudio *p = core::GetPersonalizzazioniStudio();
    const int tipo = p ? p->GetTIPO_OFFICE() : 0;
    if (tipo != 1 && tipo != 2)
        return;
    QString file = core::GeneraNomeDocumentoTemporaneo(false).cartella + u"invii_veltra"_qs
        + core::GetEstensioneDocumento(tipo).toLower();
    // Landscape, as the list is wide.
    const core::Esito e = tipo == 1 ? ufficio->EsportaGrigliaWord(m_griglia, file, 1)
                                    : ufficio->EsportaGrigliaOpenOffice(m_griglia, file, 1);
    if (!e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, 0);
}

void TF_CruscottoInvii::PSB_ExcelClick()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    (void)griglie->EsportaGrigliaExcel(m_griglia, {0, 5, 11}, {}, true, [this] {
        return core::ScegliFileDaSalvare(this, u"Imposta il nome del file da salvare"_qs, core::GetCartellaDesktop(),
                                         u"Cartella di Excel (*.xlsx)"_qs, u"xlsx"_qs);
    });
}

void ApriCruscottoInvii(QWidget *parent)
{
    TF_CruscottoInvii finestra(parent);
    finestra.exec();
}

} // namespace vorkan::exchange
