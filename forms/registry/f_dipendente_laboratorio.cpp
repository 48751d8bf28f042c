// The employee window's NIOSH calculator and laboratory requests.
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/richiestetesto.h"
#include "core/ui/selezionaelenchi.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_gestionedipendenteniosh.h"
#include "forms/registry/richiestelaboratorio.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <QLineEdit>

namespace vorkan::forms {

// Birth data, sex and names are read from the screen, so edits not yet saved enter the
// calculation. Residence and job role come from the record's own history row, not from the
// m_storico working list.
void TF_Dipendente::PSB_NioshClick()
{
    core::Database *db = m_dipendente.GetDatabase();
    const QDate nascita = MLDTE_DatNas->LeggiData();
    DatiNiosh dati;
    dati.codiceDipendente = m_codiceDipendente;
    dati.codiceAzienda = m_codiceAzienda;
    // Age counts the years up to today. A zero birth date gives 0 instead of a span counted from
    // the zero date.
    dati.eta = core::IsDataZero(nascita) ? 0 : core::CalcolaAnniTraDate(nascita, core::Oggi());
    dati.sesso = MLCB_Sesso->currentText();
    dati.nomeAzienda = records::GetNomeAziendaDaCodice(m_codiceAzienda, db);
    dati.nomeDipendente = MLE_Nominativo->text();
    dati.comuneNascita = MLE_ComNas->text();
    dati.provinciaNascita = MLE_ProvNas->text();
    dati.dataNascita = core::FormattaData(u"dd/mm/yyyy"_qs, true, nascita);
    // The history row valid today, the one the header shows.
    if (records::TR_Dip_Storico *storico = m_dipendente.GetStoricoAllaData(core::Oggi())) {
        // With no row valid today these fields keep their defaults and the calculator opens all
        // the same.
        dati.comuneResidenza = storico->GetCOM_DIP();
        dati.provinciaResidenza = storico->GetPRO_DIP();
        dati.cap = storico->GetCAP_DIP();
        dati.indirizzo = storico->GetIND_DIP();
        dati.mansione = storico->GetMansione()->GetDESCRIZ();
    }
    ApriCalcoloNiosh(dati, db, this);
}

void TF_Dipendente::PSB_InvioRicLabAnaClick()
{
    // toInt() gives 0 for empty or non-numeric text as well, so an employee without a code stops
    // here before being asked for a date.
    if (E_Codice->text().toInt() == 0) {
        core::Informa(
            u"Il codice Id del dipendente non è ancora impostato. E' necessario salvare i dati del lavore e poi "
            u"rientrare."_qs);
        return;
    }
    // Today is the starting value handed to the dialog. The same variable is read afterwards as
    // the day of the request.
    QDate giorno = core::Oggi();
    if (core::ChiediData(u"Data analisi"_qs, u"Data analisi"_qs, giorno) != core::EsitoDialogo::Confermato) {
        core::MostraMessaggio(u"Non è stata impostata la data di effettuazione degli esami"_qs, {core::mbOk},
                              core::TipoMessaggio::Errore);
        return;
    }
    DatiRichiestaLaboratorio dati;
    dati.codiceDipendente = E_Codice->text().toInt();
    dati.codiceAzienda = m_codiceAzienda;
    dati.cognome = MLE_Cognome->text();
    dati.nome = MLE_Nome->text();
    dati.dataNascita = MLDTE_DatNas->LeggiData();
    dati.luogoNascita = MLE_ComNas->text();
    dati.codiceFiscale = MLE_CodFis->text();
    dati.sesso = MLCB_Sesso->currentText();
    // The codes come from the working list, so protocol rows not yet saved are requested too, in
    // list order and with duplicates kept.
    for (int i = 0; i < m_programma->Conta(); ++i)
        dati.esami << m_programma->Elemento(i)->GetCOD_ESA();
    (void)GeneraRichiestaEsami(dati, giorno, m_dipendente.GetDatabase());
}

void TF_Dipendente::PSB_GeneraDocValliscaClick()
{
    QList<int> modelli;
    // Leaving the selection without confirming ends quietly, unlike the exam request, which
    // reports a missing date.
    if (core::SelezionaProfiliEsami(u"Seleziona le stampe"_qs, modelli, false, 0) != core::EsitoDialogo::Confermato)
        return;
    (void)GeneraDocumentiLaboratorio(m_codiceAzienda, m_codiceDipendente, modelli, m_dipendente.GetDatabase(), this);
}

} // namespace vorkan::forms
