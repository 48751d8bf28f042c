/*
 * Exports an employee to XML: the employee's own fields, then on request the detail lists, the
 * attached files and the visits. An employee held by a list gets rows from a LetturaInsieme, one
 * reading shared by up to 500 employees and owned by that list; otherwise each list is loaded
 * through the employee's accessor. Problems travel as the record's last error, which ScriviXML
 * clears at the start and checks before it goes on to the visits, so the order of its steps
 * matters.
 */
#include "core/base/conversioni.h"
#include "core/base/interruttori.h"
#include "core/documents/percorsidocumenti.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/dipendenteallegati.h"
#include "records/employee_visit/letturainsieme.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

void TR_Dipendente::scriviElementi(pugi::xml_node nodo, bool offline, CacheVoci *cache)
{
    // The accessor is passed as a member pointer and wrapped, so the entry is fetched only if
    // DescrizioneVoceXML calls for it.
    const auto descrizione = [&](int tipo, int codice, auto voce) {
        return DescrizioneVoceXML(cache, tipo, codice, [&] { return (this->*voce)(); });
    };
    // Not the columns one by one: the sex as its letter, two codes by their entries.
    FiglioXML(nodo, "codice", m_COD_DIP);
    FiglioXML(nodo, "nominativo", m_NOM_DIP);
    FiglioXML(nodo, "cognome", m_COGNOME);
    FiglioXML(nodo, "nome", m_NOME);
    FiglioXML(nodo, "sesso", ConvertiSessoInCodice(m_SESSO));
    FiglioXML(nodo, "comuneNascita", m_COM_NAS);
    FiglioXML(nodo, "provinciaNascita", m_PRO_NAS);
    FiglioDataXML(nodo, "dataNascita", m_DAT_NAS);
    FiglioXML(nodo, "codiceFiscale", m_COD_FIS);
    FiglioXML(nodo, "razza", m_RAZZA);
    FiglioXML(nodo, "statoDipendente", descrizione(TR_StatoDipendente::Tipo, m_STATO, &TR_Dipendente::GetStatoDipendente));
    FiglioDataXML(nodo, "dataAssunzione", m_DAT_ASS);
    FiglioFlagXML(nodo, "assuntoInvalido", m_ASS_INV);
    FiglioDataXML(nodo, "dataLicenziamento", m_DAT_LIC);
    FiglioXML(nodo, "noteDipendente", m_NOT_DIP);
    FiglioXML(nodo, "servizioMilitare", descrizione(TR_ServizioMilitare::Tipo, m_SER_MIL, &TR_Dipendente::GetServizioMilitare));
    FiglioFlagXML(nodo, "sorveglianzaSanitaria", m_SOR_SAN);
    FiglioXML(nodo, "nazionalita", m_NAZIONALITA);
    FiglioFlagXML(nodo, "daRivisitare", m_DA_RIVIS);
    FiglioDataXML(nodo, "dataScadenza1Visita", m_DAT_SCAD_1V);
    FiglioDataXML(nodo, "dataConsegnaCartella", m_DAT_COC);
    FiglioFlagXML(nodo, "consegnataPrivacy", m_CON_PRI);
    // Only an offline installation sends the time of the last change; LeggiXML reads both elements
    // back.
    if (offline) {
        FiglioDataXML(nodo, "lastModifiedOffLine", m_LAST_MODIFIED);
        FiglioXML(nodo, "lastModifiedOffLineHour", m_LAST_MODIFIED_HOUR);
    }
}

namespace {

// Employees whose rows one reading holds: the memory of a few hundred employees' visits.
constexpr int kDipendentiPerLettura = 500;

// The employee's list from the rows read together when they hold it, else by its accessor.
template<class L> L *ListaPerXML(std::unique_ptr<L> &lista, LetturaInsieme *insieme, LetturaInsieme::Tabella tabella,
                                 TR_Dipendente &dipendente, L *(TR_Dipendente::*accessore)())
{
    // Consegna fills an existing list, so an empty one is made first. When it returns false, the
    // accessor below decides what the caller gets.
    if (insieme) {
        if (!lista)
            lista = std::make_unique<L>(dipendente.GetDatabase());
        if (insieme->Consegna(tabella, *lista, dipendente.GetCOD_DIP()))
            return lista.get();
    }
    return (dipendente.*accessore)();
}

} // namespace

TRL_Dipendente::TRL_Dipendente(Database *db)
    : TMyRecordListOf(db)
{ }

TRL_Dipendente::~TRL_Dipendente() = default;

// Finds the shared reading that covers this employee, or makes one starting at the employee's
// place in the list. With 1200 employees exported in order, readings start at positions 0, 500 and
// 1000, the last with 200 codes. The list owns the result, and a later call may replace it, so the
// pointer must not be kept beyond the export of one employee.
LetturaInsieme *TRL_Dipendente::insiemePer(const TR_Dipendente &dipendente, bool conDettagli, bool conVisite,
                                           const VisibilitaVisite &visibilita)
{
    if (m_insieme && m_insieme->Servi(dipendente.GetCOD_DIP(), conDettagli, conVisite, visibilita))
        return m_insieme.get();
    int posizione = 0;
    // Compared by address, not by code: a record that is not this list's own object ends the
    // search at Conta().
    while (posizione < Conta() && Elemento(posizione) != &dipendente)
        ++posizione;
    if (posizione == Conta())
        return nullptr;
    std::vector<int> codici;
    // Starts at this employee and looks only forward, since those before it have normally been
    // exported already.
    for (int i = posizione; i < Conta() && int(codici.size()) < kDipendentiPerLettura; ++i)
        codici.push_back(Elemento(i)->GetCOD_DIP());
    m_insieme = std::make_unique<LetturaInsieme>(GetDatabase(), codici, conDettagli, conVisite, visibilita);
    // Even a fresh reading may decline to serve the employee; it is then dropped, and nullptr
    // sends the caller back to the single accessors.
    if (m_insieme->Servi(dipendente.GetCOD_DIP(), conDettagli, conVisite, visibilita))
        return m_insieme.get();
    m_insieme.reset();
    return nullptr;
}

void TR_Dipendente::scriviDettagli(pugi::xml_node nodo, CacheVoci *cache, LetturaInsieme *insieme)
{
    using T = LetturaInsieme::Tabella;
    TRL_Dip_Storico *storico = ListaPerXML(m_storico, insieme, T::Storico, *this, &TR_Dipendente::GetStorico);
    for (int i = 0; i < storico->Conta(); ++i)
        storico->Elemento(i)->EsportaXML(nodo.append_child("dipendenteStorico"), cache);
    ScriviRigheXML(nodo, "dipendenteRischio",
                   *ListaPerXML(m_rischi, insieme, T::RischiDipendente, *this, &TR_Dipendente::GetRischi));
    ScriviRigheXML(nodo, "dipendentePSS",
                   *ListaPerXML(m_prgSrvSan, insieme, T::ProgrammaDipendente, *this, &TR_Dipendente::GetPrgSrvSan));
    ScriviRigheXML(nodo, "dipendenteVac",
                   *ListaPerXML(m_vaccinazioni, insieme, T::VaccinazioniDipendente, *this,
                                &TR_Dipendente::GetVaccinazioni));
}

// Adds the attached files from the employee's documents folder. A missing folder or an unreadable
// file becomes the record's last error, which makes ScriviXML report the employee as not exported.
void TR_Dipendente::scriviAllegati(pugi::xml_node nodo)
{
    const EsitoPercorso cartella = GeneraPercorsoDocumenti(false, true, m_COD_AZI, m_COD_DIP, GetDatabase());
    QString errore;
    if (!cartella.ok)
        errore = cartella.errore.isEmpty() ? u"Cartella dei documenti del dipendente non disponibile."_qs
                                           : cartella.errore;
    else
        (void)ScriviAllegatiDipendente(nodo, cartella.percorso, errore);
    // An error left earlier by a detail list is kept, as it came first. The result ignored above
    // loses nothing, because the reason is in errore.
    if (!errore.isEmpty() && GetUltimoErrore().isEmpty())
        SetUltimoErrore(errore);
}

TRL_Visita *TR_Dipendente::visitePerXML(LetturaInsieme *insieme, const VisibilitaVisite &visibilita)
{
    // Same steps as ListaPerXML, kept apart because GetVisite needs arguments that its accessor
    // pointer cannot carry.
    if (insieme) {
        if (!m_visite)
            m_visite = std::make_unique<TRL_Visita>(GetDatabase());
        if (insieme->Consegna(LetturaInsieme::Tabella::Visite, *m_visite, m_COD_DIP))
            return m_visite.get();
    }
    return GetVisite(false, visibilita);
}

// On failure the elements already added stay in nodo; the caller learns of it from errori, which
// gets one line for the employee.
void TR_Dipendente::ScriviXML(pugi::xml_node nodo, bool conDettagli, bool conVisite, bool conAllegati,
                              QStringList &errori, QStringList *log, CacheVoci *cache,
                              const VisibilitaVisite &visibilita)
{
    // The lists below leave their reason as last error when they cannot be read.
    SetUltimoErrore({});
    QString errore;
    try {
        // Without a list, or with neither details nor visits asked for, there are no rows worth
        // reading together.
        LetturaInsieme *insieme = m_elenco && (conDettagli || conVisite)
            ? m_elenco->insiemePer(*this, conDettagli, conVisite, visibilita)
            : nullptr;
        const bool offline = insieme ? insieme->Offline() : IsInstallazioneOffline(GetDatabase());
        scriviElementi(nodo, offline, cache);
        if (conDettagli)
            scriviDettagli(nodo, cache, insieme);
        if (conDettagli && conAllegati)
            scriviAllegati(nodo);
        // Details that could not be read fail the export: they are not "none".
        errore = GetUltimoErrore();
        if (errore.isEmpty()) {
            AggiungiLog(log, u"Dipendente "_qs + m_NOM_DIP + u" esportazione => OK"_qs);
            if (conVisite) {
                // Which visits changed is not known without the last export: none is written.
                std::optional<QDateTime> ultima;
                // In all other cases ultima stays empty, and the loop below then writes every
                // visit in the list.
                if (offline || IsClienteVerdesca())
                    ultima = CaricaUltimaEsportazione(GetDatabase(), errore);
                TRL_Visita *visite = errore.isEmpty() ? visitePerXML(insieme, visibilita) : nullptr;
                // Read again because a visit list that could not be loaded may look like an
                // employee without visits.
                if (visite)
                    errore = GetUltimoErrore();
                for (int i = 0; visite && i < visite->Conta(); ++i) {
                    TR_Visita *visita = visite->Elemento(i);
                    if (ultima
                        && !records::ModificatoDopoEsportazione(visita->GetLAST_MODIFIED(), visita->GetLAST_MODIFIED_HOUR(),
                                                       *ultima))
                        continue;
                    // A visit gets errori directly, so what it adds there does not turn into an
                    // error of the employee.
                    visita->ScriviXML(nodo, errori, false, true, log, cache, insieme);
                }
            }
        }
    } catch (const std::exception &e) {
        // An exception joins the other errors here, so one employee that fails does not stop the
        // caller's export.
        errore = MessaggioEccezione(e);
    }
    if (errore.isEmpty())
        return;
    qCWarning(registroDipendentiVisite).noquote() << "employee" << m_COD_DIP << "not exported:" << errore;
    errori.append(u"Dipendente \""_qs + m_NOM_DIP + u"\" occorso il seguente errore: "_qs + errore);
    AggiungiLog(log, u"Dipendente "_qs + m_NOM_DIP + u" esportazione => ERRORI : "_qs + errore);
}

} // namespace vorkan::records
