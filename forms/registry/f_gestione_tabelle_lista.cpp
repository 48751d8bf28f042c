/*
 * Lists the entries of the base tables in one grid, where an administrator can filter them by
 * kind, edit them, delete them and, when a switch allows it, rename job roles. The window has to
 * be loaded before it is shown. The filter only hides rows in the view, so a row number means the
 * same in the grid and in the model. Editing and deleting start from that number, read the entry
 * afresh from the database and, on success, change just that row of the model instead of loading
 * again.
 */
#include "forms/registry/f_gestione_tabelle_lista.h"

#include "core/base/avanzamento.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/tastirapidi.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/modellotabelle.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"
#include "services/rinominamansioni.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vorkan::forms {

namespace {

using T = core::TipoTabella;

// Kinds whose entries are deleted after their reference check, and without any check;
// the other kinds cannot be deleted here.
constexpr T kConControllo[] = {T::Aborti,
                               T::Allergia,
                               T::AlvoRegolare,
                               T::AttivitaFisica,
                               T::Autonomia,
                               T::Bevitore,
                               T::Caffe,
                               T::CondizioniGenerali,
                               T::UsoContraccettivi,
                               T::DettaglioTipoLavoro,
                               T::Digestione,
                               T::Diuresi,
                               T::Esame,
                               T::Fumatore,
                               T::Gravidanza,
                               T::GruppoSanguigno,
                               T::Idoneita,
                               T::LavoroMinorile,
                               T::Mangiatore,
                               T::Mansione,
                               T::Menarca,
                               T::Menopausa,
                               T::Mestruazioni,
                               T::MezzoProtezione,
                               T::Parto,
                               T::Razza,
                               T::RH,
                               T::RischioDipendente,
                               T::Risultati,
                               T::Scadenza,
                               T::ServizioAzienda,
                               T::ServizioMilitare,
                               T::Sesso,
                               T::Sonno,
                               T::Spirometria,
                               T::StatoCivile,
                               T::StatoDipendente,
                               T::StrutturaScheletrica,
                               T::Stupefacente,
                               T::SviluppoPsicofisico,
                               T::TipoLavoro,
                               T::TipoDocumento,
                               T::UnitaMisuraRischi,
                               T::UnitaMisuraTempo,
                               T::UsoFarmaci,
                               T::Vaccinazione,
                               T::MansioneDroghe};
// Entries of these kinds are deleted without a look for references. PSB_CancellaClick asks the
// other list first, so a kind put in both would be checked. A kind in neither is refused, so a new
// kind cannot be deleted here until it is added to one of them.
constexpr T kSenzaControllo[] = {T::AnamnesiFamiliare,         T::AnamnesiIntercorrente,
                                 T::AnamnesiPatologica,        T::ConclusioniVisiotest,
                                 T::GiudiziRachide1,           T::GiudiziRachide2,
                                 T::MezzoTrasmissioneIdoneita, T::NoteIdoneita,
                                 T::PatologieAttuali,          T::UlterioriMotivazioniVisitaMedica,
                                 T::ValutazioniConclusive,     T::ValoreRischi,
                                 T::DiagnosiPrincipali,        T::EsamiIntegrativi};

// N is taken from the array, so the lists can grow without a count to update. The grid rows keep
// the kind as an int, so the enum is converted for the comparison.
template<size_t N> bool contiene(const T (&tipi)[N], int tipo)
{
    return std::any_of(std::begin(tipi), std::end(tipi), [tipo](T t) { return int(t) == tipo; });
}

// Without the settings row the San Marino column stays hidden.
bool rsmAttivo() { return records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetIS_RSM); }

} // namespace

TF_Gestione_Tabelle_Lista::TF_Gestione_Tabelle_Lista(core::Database *db, QWidget *parent)
    : DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"F_Gestione_Tabelle_Lista"_qs);
    setWindowTitle(u"Gestione tabelle di base"_qs);
    Modello = new ModelloTabelle(core::IsClienteVerdesca(), this);
    ASG_Tabelle = new QTableView(this);
    ASG_Tabelle->setObjectName(u"ASG_Tabelle"_qs);
    ASG_Tabelle->setModel(Modello);
    ASG_Tabelle->setAlternatingRowColors(true);
    ASG_Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    ASG_Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Tabelle->verticalHeader()->hide();
    ASG_Tabelle->setColumnWidth(0, 160);
    ASG_Tabelle->setColumnWidth(1, 260);
    ASG_Tabelle->setMinimumSize(700, 400);
    connect(ASG_Tabelle, &QTableView::doubleClicked, this, &TF_Gestione_Tabelle_Lista::PSB_ModificaClick);

    L_TipoTabella = new QLabel(u"Visualizza solo le informazioni della seguente tipologia"_qs, this);
    MLCB_TipoTabella = new QComboBox(this);
    MLCB_TipoTabella->setObjectName(u"MLCB_TipoTabella"_qs);
    MLCB_TipoTabella->setMinimumWidth(220);
    // The activated signal is sent only when the user picks an entry, so filling the combo in
    // Carica does not start the filter.
    connect(MLCB_TipoTabella, &QComboBox::activated, this, &TF_Gestione_Tabelle_Lista::MLCB_TipoTabellaCloseUp);

    const auto pulsante = [this](const QString &nome, const QString &testo) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(nome);
        return p;
    };
    PSB_Modifica = pulsante(u"PSB_Modifica"_qs, u"&Modifica"_qs);
    PSB_Cancella = pulsante(u"PSB_Cancella"_qs, u"&Cancella"_qs);
    B_Rinomina = pulsante(u"B_Rinomina"_qs, u"Rinomina"_qs);
    PSB_Esci = pulsante(u"PSB_Esci"_qs, u"&Esci"_qs);
    B_Rinomina->setVisible(core::IsClienteVerdesca());
    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_Gestione_Tabelle_Lista::PSB_ModificaClick);
    connect(PSB_Cancella, &QPushButton::clicked, this, &TF_Gestione_Tabelle_Lista::PSB_CancellaClick);
    connect(B_Rinomina, &QPushButton::clicked, this, &TF_Gestione_Tabelle_Lista::B_RinominaClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &TF_Gestione_Tabelle_Lista::PSB_EsciClick);

    auto *filtro = new QHBoxLayout;
    filtro->addWidget(L_TipoTabella);
    filtro->addWidget(MLCB_TipoTabella);
    filtro->addStretch();
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(PSB_Modifica);
    comandi->addWidget(PSB_Cancella);
    comandi->addWidget(B_Rinomina);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtro);
    layout->addWidget(ASG_Tabelle);
    layout->addLayout(comandi);
    resize(1000, 600);
    InstradaTasti({ASG_Tabelle, MLCB_TipoTabella});
}

// Reads the entries, then rebuilds the kind filter and the grid from the same result. False is
// returned only for a failed read, after telling it; an empty table gives an empty grid and true.
bool TF_Gestione_Tabelle_Lista::Carica()
{
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(0, u"Caricamento in corso"_qs);
    core::TRL_Tabelle voci(0, m_db);
    const bool letti = voci.Carica(core::TFiltroTabelle(), false, u"DESCRIZ"_qs);
    if (!letti && !voci.GetUltimoErrore().isEmpty()) {
        avanzamento.Chiudi();
        core::Errore(u"Errore durante la lettura dei dati."_qs, voci.GetUltimoErrore());
        return false;
    }
    // elenco only points to the entries held by voci, which is destroyed when the method returns.
    // The pointers serve the Riempi call below and must not be used after that.
    QList<const core::TR_Tabelle *> elenco;
    QList<int> tipi;
    for (int i = 0; i < voci.Conta(); ++i) {
        elenco << voci.Elemento(i);
        // Collects each kind once, in the order met: entries of kinds 5, 2, 5 give 5, 2. The sort
        // below then orders the kinds by their displayed name, not by number.
        if (!tipi.contains(voci.Elemento(i)->GetTipoTabella()))
            tipi << voci.Elemento(i)->GetTipoTabella();
    }
    std::sort(tipi.begin(), tipi.end(),
              [](int a, int b) { return core::NomeTipoTabella(a) < core::NomeTipoTabella(b); });
    MLCB_TipoTabella->clear();
    // The blank first entry stands for no filter: MLCB_TipoTabellaCloseUp shows every row when the
    // chosen text is empty.
    MLCB_TipoTabella->addItem(QString(), 0);
    for (int tipo : tipi)
        MLCB_TipoTabella->addItem(core::NomeTipoTabella(tipo), tipo);

    ASG_Tabelle->setColumnHidden(ModelloTabelle::ColonnaRischiRsm, !rsmAttivo());
    Modello->Riempi(elenco);
    avanzamento.Chiudi();
    return true;
}

// Hides the rows whose kind has a name other than the chosen one. Names are compared, not numbers,
// so kinds that shared a name would show together. Painting is off during the loop so that the
// grid is redrawn once, and it must be turned on again at the end.
void TF_Gestione_Tabelle_Lista::MLCB_TipoTabellaCloseUp()
{
    const core::CursoreAttesa attesa;
    ASG_Tabelle->setUpdatesEnabled(false);
    const QString scelto = MLCB_TipoTabella->currentText();
    for (int r = Modello->rowCount() - 1; r >= 0; --r)
        ASG_Tabelle->setRowHidden(r, !scelto.isEmpty() && core::NomeTipoTabella(Modello->RigaDi(r).tipo) != scelto);
    ASG_Tabelle->setUpdatesEnabled(true);
}

int TF_Gestione_Tabelle_Lista::rigaCorrente() const
{
    const QModelIndex i = ASG_Tabelle->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TF_Gestione_Tabelle_Lista::selezionaRiga(int riga)
{
    ASG_Tabelle->selectRow(riga);
    ASG_Tabelle->setCurrentIndex(Modello->index(riga, 0));
}

// riga must be a valid row. The entry is read again by kind and code, so the caller gets the
// stored values rather than those on show, in the state it needs for an update or a delete. When
// the result is null the user has already been told, so callers just return.
std::unique_ptr<core::TR_Tabelle> TF_Gestione_Tabelle_Lista::leggiVoce(int riga, core::TStatoRecord stato) const
{
    const ModelloTabelle::Riga &r = Modello->RigaDi(riga);
    auto voce = std::make_unique<core::TR_Tabelle>(stato, r.tipo, m_db);
    core::TFiltroTabelle filtro;
    filtro.SetCODICE(r.codice);
    if (voce->Cerca(filtro, true, u"DESCRIZ"_qs))
        return voce;
    if (voce->GetUltimoErrore().isEmpty())
        core::Informa(u"Record non trovato."_qs);
    else
        core::Errore(u"Errore durante la lettura dei dati."_qs, voce->GetUltimoErrore());
    return nullptr;
}

void TF_Gestione_Tabelle_Lista::PSB_ModificaClick()
{
    const int riga = rigaCorrente();
    if (riga < 0)
        return;
    const std::unique_ptr<core::TR_Tabelle> voce = leggiVoce(riga, core::tstrUpdate);
    if (!voce)
        return;
    if (core::MostraMessaggio(u"ATTENZIONE!!! Modificare una voce in Manutenzione Tabelle significa modificare la "
                              u"stessa voce in tutto il programma.Sei sicuro di voler continuare?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    quint8 tipoTesto = 0;
    if (core::ModificaTabella(*voce, tipoTesto) != core::EsitoDialogo::Confermato)
        return;
    // Writes the edited entry into its own row. There is no reload, so the kind filter and the
    // row's place stay as they were.
    Modello->ScriviRigaTabella(riga, *voce);
    selezionaRiga(riga);
}

// Goes through its refusals in order: no row, companies offline, entry gone, kind not supported,
// no consent from the user, references found. Nothing is deleted until all of them are passed, and
// the row leaves the grid only after the entry was deleted from the database.
void TF_Gestione_Tabelle_Lista::PSB_CancellaClick()
{
    const int riga = rigaCorrente();
    if (riga < 0)
        return;
    const std::optional<bool> offline = records::EsistonoAziendeOffline(m_db);
    // The result has three cases: no value means that the check itself failed and the deletion
    // stops, true stops it too, and only a definite false goes on.
    if (!offline) {
        core::Errore(u"Impossibile verificare le aziende esportate in OFFLINE."_qs);
        return;
    }
    if (*offline) {
        core::Informa(u"Non è possibile procedere alla cancellazione perchè ci sono Aziende esportate in OFFLINE.\r\n"
                      u"Procedere prima all'importazione delle aziende."_qs);
        return;
    }
    const ModelloTabelle::Riga r = Modello->RigaDi(riga);
    const std::unique_ptr<core::TR_Tabelle> voce = leggiVoce(riga, core::tstrDelete);
    if (!voce)
        return;
    const bool controllato = contiene(kConControllo, r.tipo);
    if (!controllato && !contiene(kSenzaControllo, r.tipo)) {
        core::Informa(u"Metodo non ancora implementato."_qs);
        return;
    }
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare il record corrente?"_qs, {core::mbNo, core::mbSi},
                              core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    QStringList riferimenti;
    // For the kinds of kSenzaControllo the && skips the lookup and the deletion goes straight on.
    // A false result is taken as references found, and their list is sorted and shown as the
    // details.
    if (controllato && !core::ControllaRiferimentiTipo(r.tipo, r.codice, riferimenti, m_db)) {
        riferimenti.sort();
        core::Informa(
            u"Non è stato possibile cancellare il record selezionato perchè sono state riscontrate referenze.\r\n"
            u"Cliccare sul bottone Dettagli per visualizzare le referenze."_qs,
            riferimenti.join(u"\r\n"_qs));
        return;
    }
    if (!voce->Cancella()) {
        core::Errore(u"Errore durante la cancellazione del record."_qs, voce->GetUltimoErrore());
        return;
    }
    Modello->RimuoviRiga(riga);
    core::Informa(u"Cancellazione avvenuta con successo"_qs);
}

void TF_Gestione_Tabelle_Lista::B_RinominaClick()
{
    const int riga = rigaCorrente();
    if (riga < 0)
        return;
    const ModelloTabelle::Riga r = Modello->RigaDi(riga);
    // Only codes below 1000 go on: 999 passes and 1000 is stopped. The code is tested before the
    // kind, so an entry that fails both tests gets the message about the code.
    if (r.codice >= 1000) {
        core::MostraMessaggio(u"ATTENZIONE!!! Codice maggiore di 1000.\r\n\r\nNon è possibile continuare"_qs,
                              {core::mbNo}, core::TipoMessaggio::Errore);
        return;
    }
    if (r.tipo != int(T::Mansione)) {
        core::MostraMessaggio(u"ATTENZIONE!!! Tipo tabella diverso da mansioni.\r\n\r\nNon è possibile continuare"_qs,
                              {core::mbNo}, core::TipoMessaggio::Errore);
        return;
    }
    // The clean-up is over when this call returns, and what follows only concerns its log. When
    // trovata is false the method ends without a log or a message.
    const services::EsitoRinominaMansioni esito = services::RinominaMansioniDuplicate(r.codice, m_db);
    if (!esito.trovata)
        return;
    const QString testo = esito.log.join(u"\r\n"_qs);
    const QString cartella = core::GetCartellaDesktop();
    const QString file = services::PercorsoLogRinomina(cartella, esito.descrizione, core::Oggi());
    // With an empty path the || keeps SalvaTestoSuFile from being called. The message names the
    // folder in that case and the file otherwise, and it carries the log text.
    if (file.isEmpty() || !core::SalvaTestoSuFile(testo, file)) {
        // The job roles stay as the clean-up left them: its lines go to the user instead.
        core::Errore(u"Impossibile scrivere il file di log "_qs + (file.isEmpty() ? cartella : file) + u'.', testo);
    }
}

void TF_Gestione_Tabelle_Lista::PSB_EsciClick() { accept(); }

void TF_Gestione_Tabelle_Lista::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    // Of the quick commands only esci is given an action here, and it closes the window just as
    // the button does.
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { PSB_EsciClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// False covers three cases: the rights were refused, the first read failed, or the window was
// closed in some way other than by accepting.
bool ApriGestioneTabelleBase(core::Database *db, QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi(db))
        return false;
    TF_Gestione_Tabelle_Lista finestra(db, parent);
    if (!finestra.Carica())
        return false;
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
