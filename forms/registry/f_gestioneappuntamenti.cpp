/*
 * Edits one appointment in a dialog and lists all of them by date and time. The list reads the
 * whole table into its grid, keeps each row's code, and hands that code to the editor or to the
 * delete. The editor holds only the code between opening and confirming: it reads the row once to
 * fill the fields and again just before writing. Code 0 stands for a new appointment throughout,
 * and after a successful insert the editor takes over the code of the saved record.
 */
#include "forms/registry/f_gestioneappuntamenti.h"

#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/agenda.h"
#include "records/company/tabellebase.h"
#include "services/modellogriglia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

using R = records::TR_Appuntamenti;

// "hh:mm" with hours 0 to 23 and minutes 0 to 59.
bool oraValida(const QString &ora)
{
    // The length is tested first, so that the third character is read only when it exists. It also
    // turns away a partly filled field: with its blanks dropped, "9:30" has four characters and
    // fails, while "09:30" goes on.
    if (ora.size() != 5 || ora[2] != u':')
        return false;
    bool okOre = false, okMinuti = false;
    // The mask admits digits but not ranges, so "24:00" gets this far and is refused because 24 is
    // above 23.
    const int ore = ora.left(2).toInt(&okOre), minuti = ora.mid(3, 2).toInt(&okMinuti);
    return okOre && okMinuti && ore >= 0 && ore <= 23 && minuti >= 0 && minuti <= 59;
}

} // namespace

TF_GestioneAppuntamentiSingolo::TF_GestioneAppuntamentiSingolo(int codice, core::Database *db, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLDTE_DataApp(new core::TML_DTEdit(this))
    , ME_OraApp(new QLineEdit(this))
    , MLE_Descrizione(new core::TML_Edit(this))
    , m_codice(codice)
    , m_db(db)
{
    setObjectName(u"F_GestioneAppuntamentiSingolo"_qs);
    setWindowTitle(u"Appuntamenti"_qs);
    MLDTE_DataApp->setObjectName(u"MLDTE_DataApp"_qs);
    MLDTE_DataApp->SetConDateNulle(true);
    ME_OraApp->setObjectName(u"ME_OraApp"_qs);
    // The colon belongs to the mask, so it is part of the text even when nobody has typed a digit.
    // I_ConfermaClick allows for that.
    ME_OraApp->setInputMask(u"90:00;_"_qs);
    core::ApplicaFiltroTasti(ME_OraApp, core::FiltroTasti::Ora);
    MLE_Descrizione->setObjectName(u"MLE_Descrizione"_qs);
    MLE_Descrizione->ImpostaLunghezzaMassima(255);
    MLE_Descrizione->setMinimumWidth(380);
    auto *modulo = new QFormLayout;
    modulo->addRow(u"Data"_qs, MLDTE_DataApp);
    modulo->addRow(u"Ora"_qs, ME_OraApp);
    modulo->addRow(u"Descrizione"_qs, MLE_Descrizione);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(modulo);
    layout->addWidget(Pulsanti());
    InstradaTasti({MLDTE_DataApp, ME_OraApp, MLE_Descrizione});

    // A new appointment starts with blank fields, without a read.
    if (codice == 0)
        return;
    R appuntamento(core::tstrUpdate, db);
    core::TFiltroAppuntamenti filtro;
    filtro.SetCOD_APP(codice);
    if (!records::CaricaNelRecord(appuntamento, filtro))
        return;
    MLDTE_DataApp->ImpostaData(appuntamento.GetDAT_APP());
    ME_OraApp->setText(appuntamento.GetORA_APP());
    MLE_Descrizione->setText(appuntamento.GetDESCRIZ());
}

void TF_GestioneAppuntamentiSingolo::I_ConfermaClick()
{
    QString errori;
    const QDate giorno = MLDTE_DataApp->LeggiData();
    if (!giorno.isValid())
        errori += u"Data non impostata.\r\n"_qs;
    const QString ora = ME_OraApp->text();
    // An untouched field still returns ":", so the colon is taken out before the test for empty.
    // This keeps a missing time apart from a wrong one, and only one of the two messages is added.
    if (QString(ora).remove(u':').trimmed().isEmpty())
        errori += u"Ora non impostata.\r\n"_qs;
    else if (!oraValida(ora))
        errori += u"Ora non impostata correttamente.\r\n"_qs;
    if (MLE_Descrizione->text().trimmed().isEmpty())
        errori += u"Descrizione non impostata.\r\n"_qs;
    // The faults have been gathered up to here, so one message names them all and nothing has been
    // read or written yet.
    if (!errori.isEmpty()) {
        core::Informa(errori);
        return;
    }
    R appuntamento(m_codice == 0 ? core::tstrInsert : core::tstrUpdate, m_db);
    // An existing appointment is read again into the record to be saved, and the setters below
    // then replace only the date, the time and the description. If the read fails, nothing is
    // saved.
    if (m_codice != 0) {
        core::TFiltroAppuntamenti filtro;
        filtro.SetCOD_APP(m_codice);
        if (!records::CaricaNelRecord(appuntamento, filtro)) {
            core::Informa(u"Sono occorsi errori durante l'inserimento / aggiornamento del record nel database."_qs,
                          appuntamento.GetUltimoErrore());
            return;
        }
    }
    appuntamento.SetDAT_APP(giorno);
    appuntamento.SetORA_APP(ora);
    appuntamento.SetDESCRIZ(MLE_Descrizione->text());
    if (!core::SalvaRecord(&appuntamento, false, false)) {
        core::Informa(u"Sono occorsi errori durante l'inserimento / aggiornamento del record nel database."_qs,
                      appuntamento.GetUltimoErrore());
        return;
    }
    // The code is taken over before the dialog closes, so Codice() already gives the new
    // appointment's code when the caller sees it accepted.
    m_codice = appuntamento.GetCOD_APP();
    accept();
}

bool ModificaAppuntamento(int &codice, core::Database *db, QWidget *parent)
{
    return ModificaVoce<TF_GestioneAppuntamentiSingolo>(codice, db, parent);
}

// The three titles fix the order of the columns, which Carica must follow when it fills a row. The
// two texts are the message for a missing selection and the question before a delete.
TF_GestioneAppuntamenti::TF_GestioneAppuntamenti(core::Database *db, QWidget *parent)
    : ListaAgenda(parent, {u"Data"_qs, u"Ora"_qs, u"Descrizione"_qs},
                  u"Non è stato selezionato un appuntamento valido."_qs,
                  u"Sei sicuro di voler cancellare l'appuntamento corrente?"_qs)
    , m_db(db)
{
    setObjectName(u"F_GestioneAppuntamenti"_qs);
    setWindowTitle(u"Appuntamenti"_qs);
}

bool TF_GestioneAppuntamenti::Carica()
{
    Modello->Svuota();
    records::TRL_Appuntamenti appuntamenti(m_db);
    // A false result alone is not a failure: with no error text it counts as an empty table, and
    // the window opens with an empty grid.
    if (!appuntamenti.CaricaTutti(u"DAT_APP, ORA_APP"_qs, false) && !appuntamenti.GetUltimoErrore().isEmpty()) {
        MostraErroreLettura(appuntamenti.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < appuntamenti.Conta(); ++i) {
        const R &a = *appuntamenti.Elemento(i);
        // The date cell is added blank and then set on the last row, the one just added, as a
        // QDate instead of a text.
        AggiungiVoce(a.GetCOD_APP(), {QString(), a.GetORA_APP(), a.GetDESCRIZ()});
        Modello->ImpostaData(Modello->rowCount() - 1, 0, a.GetDAT_APP());
    }
    return true;
}

bool TF_GestioneAppuntamenti::Modifica(int &codice) { return ModificaAppuntamento(codice, m_db, this); }

bool TF_GestioneAppuntamenti::Elimina(int codice, bool &trovata, QString &errore)
{
    // The record is opened in the delete state and tied to one row by its code; EliminaVoce
    // reports through trovata and errore.
    R appuntamento(core::tstrDelete, m_db);
    core::TFiltroAppuntamenti filtro;
    filtro.SetCOD_APP(codice);
    return EliminaVoce(appuntamento, filtro, trovata, errore);
}

bool ApriGestioneAppuntamenti(core::Database *db, QWidget *parent)
{
    return MostraLista<TF_GestioneAppuntamenti>(db, parent);
}

} // namespace vorkan::forms
