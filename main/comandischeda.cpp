/*
 * Ties each of the four record lists to its level, lock table, failure message and read by code,
 * so that edit and delete commands can work on any of them through the same DatiRecord shape.
 * Beside these constants stand the shared refusal texts and small helpers that ask for the user's
 * kind, a print kind or an import file. Nothing here changes a record.
 */
#include "main/comandischeda.h"

#include "core/base/globali.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "main/comandilivello.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/widgets/selezionastampa.h"

namespace vorkan::main {

using namespace records;

// The header's extern declaration is what gives these const objects external linkage; without it
// each would be private to this source file. The read is a plain function pointer, so the lambda
// must capture nothing: all it needs has to come in as arguments. The company argument is left
// unnamed here because the code alone selects the record.
const DatiRecord<TRL_Azienda> kAzienda{kLivelloAziende, u"AZIENDE"_qs, u"Impossibile caricare l'azienda."_qs,
                                       [](TRL_Azienda &lista, int codice, int) {
                                           core::TFiltroAzienda filtro;
                                           filtro.SetCodice(codice);
                                           return lista.Carica(filtro, true);
                                       }};
const DatiRecord<TRL_Reparto> kReparto{kLivelloReparti, u"REPARTI"_qs, u"Impossibile caricare il reparto."_qs,
                                       [](TRL_Reparto &lista, int codice, int) {
                                           core::TFiltroReparto filtro;
                                           filtro.SetCodice(codice);
                                           return lista.Carica(filtro, true);
                                       }};
const DatiRecord<TRL_Dipendente> kDipendente{kLivelloDipendenti, u"DIPENDENTI"_qs,
                                             u"Impossibile caricare il dipendente."_qs,
                                             [](TRL_Dipendente &lista, int codice, int) {
                                                 core::TFiltroDipendente filtro;
                                                 filtro.SetCodice(codice);
                                                 return lista.Carica(filtro, {}, true);
                                             }};
// Visits are read within the loaded company.
const DatiRecord<TRL_Visita> kVisita{kLivelloVisite, u"VISITE"_qs, u"Impossibile caricare la visita."_qs,
                                     [](TRL_Visita &lista, int codice, int azienda) {
                                         // Unlike the other three reads, this one uses the company
                                         // argument: the filter carries both the visit's code and
                                         // the company's, so the caller must pass the company that
                                         // is loaded.
                                         core::TFiltroVisita filtro;
                                         filtro.SetCodice(codice);
                                         filtro.SetCOD_AZI(azienda);
                                         return lista.Carica(filtro, {}, false, true);
                                     }};

const QString kEsportato = u"Impossibile accedere al record perchè è stato esportato (PORTATILE)."_qs;
const QString kSlave = u"Funzionalità non disponibile nella modalità Slave."_qs;
const QString kNonAmministratore = u"Impossibile cancellare il record perchè l'utente non ha diritti amministrativi"_qs;
const QString kFileNonSelezionato = u"File non selezionato"_qs;

// Asked anew at each call with the current user, so no kind is kept here that could go stale when
// the user changes.
int TipoUtente() { return core::GetTipoUtente(core::UtenteCorrente); }

bool Amministratore()
{
    const int tipo = TipoUtente();
    // Doctors pass this test as well as administrators, so it must not be used for a right meant
    // for administrators alone.
    return tipo == core::tuAmministratore || tipo == core::tuDottore;
}

std::optional<int> ChiediStampa(quint32 categorie)
{
    // The dialog writes its choice here. The value is used only after a confirmation, and the
    // empty optional keeps a cancelled dialog apart from any number, 0 included.
    int tipo = 0;
    if (records::SelezionaStampa(u"Seleziona stampa"_qs, categorie, tipo) != core::EsitoDialogo::Confermato)
        return std::nullopt;
    return tipo;
}

QString ScegliFileImportazione(QWidget *finestra, const QString &filtro)
{
    return core::ScegliFile(finestra, u"Apri"_qs, core::GetCartellaDesktop(), filtro);
}

} // namespace vorkan::main
