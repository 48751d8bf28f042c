/*
 * Edits one memo in a dialog, lists all memos by name and turns a memo's text into an office
 * document. List and editor share only the memo's code, with 0 for a new one, and the editor reads
 * the row again before it updates it. Printing stands apart from saving: it takes the text from
 * the memo field, writes it to a temporary file in the format chosen in the settings, and opens
 * that file. It touches neither the record nor the state of the dialog.
 */
#include "forms/registry/f_gestioneappunti.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/servizifile.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/agenda.h"
#include "services/modellogriglia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

using Appunto = records::TR_Appunti;

// Shared by the two ways a confirmation can fail, the fresh read and the save; the record's own
// last error goes along with it and tells them apart.
const QString kErroreSalvataggio =
    u"Sono occorsi errori durante l'inserimento / aggiornamento del record nel database."_qs;

// Selects one memo by its code, the same way for opening, updating and deleting it.
core::TFiltroAppunti filtroDi(int codice)
{
    core::TFiltroAppunti filtro;
    filtro.SetCOD_NOT(codice);
    return filtro;
}

} // namespace

TF_GestioneAppuntiSingolo::TF_GestioneAppuntiSingolo(int codice, core::Database *db, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLDTE_DataApp(new core::TML_DTEdit(this))
    , MLE_Nome(new core::TML_Edit(this))
    , MLE_Descrizione(new core::TML_Edit(this))
    , M_Note(new core::TML_Memo(this))
    , SB_Stampa(new QToolButton(this))
    , m_codice(codice)
    , m_db(db)
{
    setObjectName(u"F_GestioneAppuntiSingolo"_qs);
    setWindowTitle(u"Appunti"_qs);
    MLDTE_DataApp->setObjectName(u"MLDTE_DataApp"_qs);
    MLDTE_DataApp->SetConDateNulle(true);
    MLE_Nome->setObjectName(u"MLE_Nome"_qs);
    MLE_Nome->ImpostaLunghezzaMassima(255);
    MLE_Descrizione->setObjectName(u"MLE_Descrizione"_qs);
    MLE_Descrizione->ImpostaLunghezzaMassima(255);
    M_Note->setObjectName(u"M_Note"_qs);
    M_Note->setMinimumSize(420, 160);
    auto *modulo = new QFormLayout;
    modulo->addRow(u"Data"_qs, MLDTE_DataApp);
    modulo->addRow(u"Nome"_qs, MLE_Nome);
    modulo->addRow(u"Descrizione"_qs, MLE_Descrizione);
    modulo->addRow(u"Note"_qs, M_Note);
    SB_Stampa->setObjectName(u"SB_Stampa"_qs);
    SB_Stampa->setText(u"Stampa"_qs);
    SB_Stampa->setToolTip(u"Stampa"_qs);
    connect(SB_Stampa, &QToolButton::clicked, this, &TF_GestioneAppuntiSingolo::SB_StampaClick);
    // Without an office service there is nothing to generate the document with, so the button is
    // disabled from the start.
    SB_Stampa->setEnabled(core::GetGriglieUfficio() != nullptr);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(SB_Stampa);
    comandi->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(comandi);
    layout->addLayout(modulo);
    layout->addWidget(Pulsanti());
    InstradaTasti({MLDTE_DataApp, MLE_Nome, MLE_Descrizione, M_Note});

    Appunto appunto(core::tstrUpdate, db);
    // The test for 0 comes first, so a new memo causes no read. When the read brings nothing, the
    // fields stay blank as well.
    if (codice == 0 || !records::CaricaNelRecord(appunto, filtroDi(codice)))
        return;
    MLDTE_DataApp->ImpostaData(appunto.GetDAT_NOT());
    MLE_Nome->setText(appunto.GetNOME());
    MLE_Descrizione->setText(appunto.GetDESCRIZIONE());
    M_Note->setPlainText(appunto.GetNOTE());
}

void TF_GestioneAppuntiSingolo::I_ConfermaClick()
{
    QString errori;
    const QDate giorno = MLDTE_DataApp->LeggiData();
    // Date, name and description are required, and text made of spaces counts as missing. The note
    // itself may be empty.
    if (!giorno.isValid())
        errori += u"Data non impostata.\r\n"_qs;
    if (MLE_Nome->text().trimmed().isEmpty())
        errori += u"Nome non impostato.\r\n"_qs;
    if (MLE_Descrizione->text().trimmed().isEmpty())
        errori += u"Descrizione non impostata.\r\n"_qs;
    if (!errori.isEmpty()) {
        core::Informa(errori);
        return;
    }
    Appunto appunto(m_codice == 0 ? core::tstrInsert : core::tstrUpdate, m_db);
    // The update starts from the row as it is now in the database, not as it was when the dialog
    // opened; the four setters then put the typed values over it. An insert skips the read and
    // starts from a new record.
    if (m_codice != 0 && !records::CaricaNelRecord(appunto, filtroDi(m_codice))) {
        core::Informa(kErroreSalvataggio, appunto.GetUltimoErrore());
        return;
    }
    appunto.SetDAT_NOT(giorno);
    appunto.SetNOME(MLE_Nome->text());
    appunto.SetDESCRIZIONE(MLE_Descrizione->text());
    appunto.SetNOTE(M_Note->toPlainText());
    if (!core::SalvaRecord(&appunto, false, false)) {
        core::Informa(kErroreSalvataggio, appunto.GetUltimoErrore());
        return;
    }
    // Must come before accept(), since the caller may ask for the code as soon as the dialog has
    // closed.
    m_codice = appunto.GetCOD_NOT();
    accept();
}

void TF_GestioneAppuntiSingolo::SB_StampaClick()
{
    const int tipoOffice = core::Personalizzazione(&core::PersonalizzazioniStudio::GetTIPO_OFFICE);
    // Only two values are usable: 1 leads to the Word generator and 2 to the OpenOffice one.
    // Anything else stops here, before a file name is made, because the extension depends on this
    // value too.
    if (tipoOffice != 1 && tipoOffice != 2) {
        core::Informa(u"Tipo Office non impostato controllare in Utilità -> Personalizzazioni -> Scheda 2."_qs);
        return;
    }
    const core::NomeDocumentoTemporaneo nome = core::GeneraNomeDocumentoTemporaneo(false);
    // The three parts are joined with nothing between them, so the folder has to bring its closing
    // separator and the extension its dot.
    QString percorso = nome.cartella + nome.nome + core::GetEstensioneDocumento(tipoOffice);
    core::GriglieUfficio *ufficio = core::GetGriglieUfficio();
    // The service is asked for again at the click, so the slot does not rely on the button having
    // been disabled, and the pointer is tested before either generator is called through it.
    if (!ufficio) {
        core::Errore(core::MessaggioFunzioneNonDisponibile);
        return;
    }
    const core::Esito e = tipoOffice == 1 ? ufficio->GeneraDocWord_Da_Memo(M_Note->toPlainText(), percorso, 0)
                                          : ufficio->GeneraDocOpenOffice_Da_Memo(M_Note->toPlainText(), percorso, 0);
    // The file is opened only after it has been generated; on failure the message carries the
    // generator's text, with its details kept separate.
    if (!e) {
        core::MostraMessaggio(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, {core::mbOk},
                              core::TipoMessaggio::Errore, e.dettagli);
        return;
    }
    // Opening can fail although the document was written, and then the message is built from the
    // outcome and the path. The file is not removed here in either case.
    if (const core::EsitoApertura apertura = core::ApriFile(percorso); !apertura)
        core::MostraMessaggio(core::MessaggioMancataApertura(apertura, percorso), {core::mbOk}, core::TipoMessaggio::Errore);
}

bool ModificaAppunto(int &codice, core::Database *db, QWidget *parent)
{
    return ModificaVoce<TF_GestioneAppuntiSingolo>(codice, db, parent);
}

TF_GestioneAppunti::TF_GestioneAppunti(core::Database *db, QWidget *parent)
    : ListaAgenda(parent, {u"Data"_qs, u"Nome"_qs, u"Descrizione"_qs}, u"Non è stato selezionato un record valido."_qs,
                  u"Sei sicuro di voler cancellare il record corrente dagli appunti?"_qs)
    , m_db(db)
{
    setObjectName(u"F_GestioneAppunti"_qs);
    setWindowTitle(u"Appunti"_qs);
}

bool TF_GestioneAppunti::Carica()
{
    Modello->Svuota();
    records::TRL_Appunti appunti(m_db);
    // The order is by name even though the date is the first column. As an empty table may also
    // give false, only a false with an error text is treated as a failed read.
    if (!appunti.CaricaTutti(u"NOME"_qs, false) && !appunti.GetUltimoErrore().isEmpty()) {
        MostraErroreLettura(appunti.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < appunti.Conta(); ++i) {
        const Appunto &a = *appunti.Elemento(i);
        // The cells follow the column titles given in the constructor. The first is left blank for
        // the date, which the next line sets as a QDate on the row just added.
        AggiungiVoce(a.GetCOD_NOT(), {QString(), a.GetNOME(), a.GetDESCRIZIONE()});
        Modello->ImpostaData(Modello->rowCount() - 1, 0, a.GetDAT_NOT());
    }
    return true;
}

bool TF_GestioneAppunti::Modifica(int &codice) { return ModificaAppunto(codice, m_db, this); }

bool TF_GestioneAppunti::Elimina(int codice, bool &trovata, QString &errore)
{
    Appunto appunto(core::tstrDelete, m_db);
    return EliminaVoce(appunto, filtroDi(codice), trovata, errore);
}

bool ApriGestioneAppunti(core::Database *db, QWidget *parent) { return MostraLista<TF_GestioneAppunti>(db, parent); }

} // namespace vorkan::forms
