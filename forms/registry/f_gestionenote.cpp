/*
 * Edits single notes and lists them all. The list reads the notes into its grid model and passes a
 * row's code to the editor, which reads the record again by that code. On confirmation the editor
 * checks its fields, saves, and keeps the record's code for the caller. Both sides find a record
 * through a filter that sets only the code, and code 0 stands for a note not stored yet.
 */
#include "forms/registry/f_gestionenote.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "records/company/agenda.h"
#include "records/company/tabellebase.h"
#include "services/modellogriglia.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

using R = records::TR_Note_Generiche;

const QString kSopralluoghi = u"Sopralluoghi"_qs;
const QString kErroreSalvataggio =
    u"Sono occorsi errori durante l'inserimento / aggiornamento del record in note generiche."_qs;

core::TFiltroNoteGeneriche filtroDi(int codice)
{
    core::TFiltroNoteGeneriche filtro;
    filtro.SetCOD_NOT(codice);
    return filtro;
}

} // namespace

TF_GestioneNoteSingolo::TF_GestioneNoteSingolo(int codice, core::Database *db, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLCB_Tipologia(new QComboBox(this))
    , MLE_Nome(new core::TML_Edit(this))
    , MLM_Contenuto(new core::TML_Memo(this))
    , m_codice(codice)
    , m_db(db)
{
    setObjectName(u"F_GestioneNoteSingolo"_qs);
    setWindowTitle(u"Gestione Note"_qs);
    MLCB_Tipologia->setObjectName(u"MLCB_Tipologia"_qs);
    // The item data is the number that goes into TIP_NOT on saving: 0 for the blank item, 1 for
    // kSopralluoghi.
    MLCB_Tipologia->addItem(QString(), 0);
    MLCB_Tipologia->addItem(kSopralluoghi, 1);
    // Qt selects the first item added to an empty combo box. Resetting the index leaves a new note
    // without a type until the user picks one.
    MLCB_Tipologia->setCurrentIndex(-1);
    MLE_Nome->setObjectName(u"MLE_Nome"_qs);
    MLE_Nome->ImpostaLunghezzaMassima(50);
    MLM_Contenuto->setObjectName(u"MLM_Contenuto"_qs);
    MLM_Contenuto->setMinimumSize(420, 160);
    auto *modulo = new QFormLayout;
    modulo->addRow(u"Tipologia"_qs, MLCB_Tipologia);
    modulo->addRow(u"Nome"_qs, MLE_Nome);
    modulo->addRow(u"Contenuto"_qs, MLM_Contenuto);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(modulo);
    layout->addWidget(Pulsanti());
    InstradaTasti({MLCB_Tipologia, MLE_Nome, MLM_Contenuto});

    // A stored note keeps its type.
    MLCB_Tipologia->setEnabled(codice <= 0);
    // Code 0 leaves the constructor before any read, so setup that a new note needs too has to
    // stand above this point.
    R nota(core::tstrUpdate, db);
    if (codice == 0 || !records::CaricaNelRecord(nota, filtroDi(codice)))
        return;
    // Any stored type other than 1 falls back to the blank item: a TIP_NOT of 3 looks up data 0
    // and selects index 0.
    MLCB_Tipologia->setCurrentIndex(MLCB_Tipologia->findData(nota.GetTIP_NOT() == 1 ? 1 : 0));
    MLE_Nome->setText(nota.GetNOM_NOT());
    MLM_Contenuto->setPlainText(nota.GetNOTE());
}

void TF_GestioneNoteSingolo::I_ConfermaClick()
{
    // The faults are collected so that one message names them all: a chosen type with a name of
    // blanks and no content gives two lines. Trimming serves only the test; the texts are stored
    // as typed.
    QString errori;
    if (MLCB_Tipologia->currentText().isEmpty())
        errori += u"Tipologia non impostata.\r\n"_qs;
    if (MLE_Nome->text().trimmed().isEmpty())
        errori += u"Nome non impostato.\r\n"_qs;
    if (MLM_Contenuto->toPlainText().trimmed().isEmpty())
        errori += u"Contenuto non impostato.\r\n"_qs;
    if (!errori.isEmpty()) {
        core::Informa(errori);
        return;
    }
    // A stored note is loaded before its fields are set, so whatever the editor doesn't show keeps
    // its loaded value.
    R nota(m_codice == 0 ? core::tstrInsert : core::tstrUpdate, m_db);
    if (m_codice != 0 && !records::CaricaNelRecord(nota, filtroDi(m_codice))) {
        core::Informa(kErroreSalvataggio, nota.GetUltimoErrore());
        return;
    }
    nota.SetTIP_NOT(MLCB_Tipologia->currentData().toInt());
    nota.SetNOM_NOT(MLE_Nome->text());
    nota.SetNOTE(MLM_Contenuto->toPlainText());
    if (!core::SalvaRecord(&nota, false, false)) {
        core::Informa(kErroreSalvataggio, nota.GetUltimoErrore());
        return;
    }
    // Read back only after a successful save, because an inserted note has no code before that.
    m_codice = nota.GetCOD_NOT();
    accept();
}

bool ModificaNota(int &codice, core::Database *db, QWidget *parent)
{
    return ModificaVoce<TF_GestioneNoteSingolo>(codice, db, parent);
}

TF_GestioneNote::TF_GestioneNote(core::Database *db, QWidget *parent)
    : ListaAgenda(parent, {u"Tipologia"_qs, u"Nome"_qs, u"Contenuto"_qs},
                  u"Non è stata selezionata una nota valida."_qs,
                  u"Sei sicuro di voler cancellare la nota corrente?"_qs)
    , m_db(db)
{
    setObjectName(u"F_GestioneNote"_qs);
    setWindowTitle(u"Gestione Note"_qs);
}

bool TF_GestioneNote::Carica()
{
    Modello->Svuota();
    records::TRL_Note_Generiche note(m_db);
    // A false result without an error text means there are no notes, and the list is then simply
    // empty. Only an error text counts as a failed read, and the model was already cleared by
    // then.
    if (!note.CaricaTutti(u"TIP_NOT,NOM_NOT"_qs, false) && !note.GetUltimoErrore().isEmpty()) {
        MostraErroreLettura(note.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < note.Conta(); ++i) {
        const R &n = *note.Elemento(i);
        // The texts follow the order of the column titles given in the constructor; the code goes
        // along to identify the row.
        AggiungiVoce(n.GetCOD_NOT(), {n.GetTIP_NOT() == 1 ? kSopralluoghi : QString(), n.GetNOM_NOT(), n.GetNOTE()});
    }
    return true;
}

bool TF_GestioneNote::Modifica(int &codice) { return ModificaNota(codice, m_db, this); }

bool TF_GestioneNote::Elimina(int codice, bool &trovata, QString &errore)
{
    // The record starts in the delete state, and the filter limits the work to the one code.
    R nota(core::tstrDelete, m_db);
    return EliminaVoce(nota, filtroDi(codice), trovata, errore);
}

bool ApriGestioneNote(core::Database *db, QWidget *parent) { return MostraLista<TF_GestioneNote>(db, parent); }

} // namespace vorkan::forms
