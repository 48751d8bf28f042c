/*
 * Writes a company to the XML exchange, reads one back and compares an imported company with the
 * stored one. Writing fills the caller's node with the company's own columns, then with its sites
 * and child lists as the options ask; the reason that stops it is added once to the caller's error
 * list. Reading returns a record in insert state with a column failure as its last error, so the
 * caller has to look there. Comparing works on a copy and leaves the imported record as it was
 * read.
 */
#include "core/base/date.h"
#include "records/company/azienda.h"
#include "records/company/colonnexml.h"
#include "records/company/esportazionexml.h"
#include "records/company/fatture.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/prezziario.h"
#include "records/company/servizi.h"

#include <pugixml.hpp>

#include <type_traits>

namespace vorkan::records {

using namespace core;

namespace {

// One child per row of a company's list, each filled by the row's writer. The reason of
// a failure is returned (a list that could not be read is not "none"); empty when every
// row went.
template<class L> QString ScriviSottoRecord(pugi::xml_node azienda, const char *nome, L &lista)
{
    if (!lista.GetUltimoErrore().isEmpty())
        return lista.GetUltimoErrore();
    for (int i = 0; i < lista.Conta(); ++i) {
        auto *riga = lista.Elemento(i);
        pugi::xml_node figlio = azienda.append_child(nome);
        // The writer's return type decides at compile time: a bool is checked as success or
        // failure, any other result is not looked at.
        if constexpr (std::is_same_v<decltype(riga->ScriviXML(figlio)), bool>) {
            if (!riga->ScriviXML(figlio)) {
                // A row that failed midway must not stay in the output half filled. The rows
                // written before it stay.
                azienda.remove_child(figlio);
                return riga->GetUltimoErrore();
            }
        } else {
            riga->ScriviXML(figlio);
        }
    }
    return {};
}

// Whether a date child holds no date: empty or the zero date.
bool SenzaData(const pugi::xml_node &nodo, const char *nome)
{
    const QString testo = TestoFiglioXML(nodo, nome).trimmed();
    return testo.isEmpty() || QDate::fromString(testo, Qt::ISODate) == DataZero()
        || ConvertiStringaData(testo) == DataZero();
}

} // namespace

QString TR_Azienda::scriviServizi(pugi::xml_node azienda, const VisibilitaVisite &visibilita)
{
    // The load's result can be dropped because a failure stays as the list's last error, which
    // ScriviSottoRecord tests before the first row.
    TRL_Azi_Servizi servizi(DatabaseDi(*this));
    (void)servizi.CaricaPerAzienda(m_COD_AZI, visibilita);
    return ScriviSottoRecord(azienda, "servizio", servizi);
}

void TR_Azienda::ScriviXML(pugi::xml_node azienda, const OpzioniScritturaXML &opzioni, QStringList &errori)
{
    QString errore;
    try {
        OpzioniConContesto o(opzioni, DatabaseDi(*this));
        ScriviColonneXML(azienda, *this);
        if (o.Contesto().Offline()) {
            FiglioDataXML(azienda, "lastModifiedOffLine", m_LAST_MODIFIED);
            FiglioXML(azienda, "lastModifiedOffLineHour", m_LAST_MODIFIED_HOUR);
        }
        AggiungiLog(o->log, u"Azienda "_qs + m_NOM_AZI + u" esportazione => OK"_qs);
        if (o->griglia)
            o->griglia->ScriviEsito(u"Azienda "_qs + m_NOM_AZI + u" esportazione"_qs, true, false);
        if (o->conStabilimenti) {
            pugi::xml_node stabilimenti = azienda.append_child("stabilimenti");
            TRL_Azi_Stabilimento *siti = GetStabilimenti();
            errore = siti->GetUltimoErrore();
            for (int i = 0; errore.isEmpty() && i < siti->Conta(); ++i) {
                TR_Azi_Stabilimento *sito = siti->Elemento(i);
                // No codes in the filter means every site. With a filter of 3 and 7, sites 3, 5
                // and 7 give two children.
                if (o->stabilimenti.isEmpty() || o->stabilimenti.contains(sito->GetCOD_STA()))
                    sito->ScriviXML(stabilimenti.append_child("stabilimento"), *o, errori);
            }
        }
        // Each list is loaded and written only while nothing has failed. If the price list cannot
        // be read, the inspections already written stay, and the services and the lists after them
        // are not even loaded.
        if (errore.isEmpty() && o->conSottoRecord) {
            errore = ScriviSottoRecord(azienda, "sopralluogo", *GetSopralluoghi());
            if (errore.isEmpty())
                errore = ScriviSottoRecord(azienda, "prezziario", *GetPrezziario());
            if (errore.isEmpty())
                errore = scriviServizi(azienda, o->visibilita);
            if (errore.isEmpty())
                errore = ScriviSottoRecord(azienda, "numeroDipendenti", *GetNumeroDipendenti());
            if (errore.isEmpty())
                errore = ScriviSottoRecord(azienda, "fattura", *GetFatture());
            if (errore.isEmpty())
                errore = ScriviSottoRecord(azienda, "persona", *GetPersone(0, true));
        }
    } catch (const std::exception &e) {
        // An exception becomes this company's entry in `errori` instead of leaving the method, so
        // a caller writing several can go on with the next.
        errore = MessaggioEccezione(e);
    }
    if (!errore.isEmpty())
        AggiungiErroreEsportazione(errori, u"Azienda"_qs, m_NOM_AZI, errore);
}

std::unique_ptr<TR_Azienda> TR_Azienda::LeggiXML(const pugi::xml_node &azienda, bool mantieniCodice, Database *db)
{
    auto a = std::make_unique<TR_Azienda>(tstrInsert, db);
    const QDate inserimento = a->m_DAT_INS;
    QString errore;
    // No code-table code among the company's children: only a number out of range fails.
    if (!LeggiColonneXML(azienda, *a, errore))
        a->SetUltimoErrore(errore);
    // A date that is not given keeps the new company's own.
    if (SenzaData(azienda, "dataIns"))
        a->m_DAT_INS = inserimento;
    // Comes after the columns, which fill the code: an incoming 12 stays 12 when codes are kept
    // and becomes 0 otherwise.
    a->SetCOD_AZI(mantieniCodice ? a->m_COD_AZI : 0);
    a->m_LAST_MODIFIED = DataFiglioXML(azienda, "lastModifiedOffLine");
    a->m_LAST_MODIFIED_HOUR = TestoFiglioXML(azienda, "lastModifiedOffLineHour");
    return a;
}

int TR_Azienda::ConfrontaImportazione(TR_Azienda &memorizzato, const TR_Azienda &importato, QStringList *log)
{
    // The exchange carries no health-authority or addiction-service code: an incoming
    // company without one must not clear the stored one.
    TR_Azienda entrata(tstrInsert, nullptr);
    entrata.CreaCopia(importato);
    // With 0 incoming and 4 stored, 4 is compared with 4; an incoming 7 stays 7 and can show as a
    // difference.
    if (entrata.m_COD_ASL == 0)
        entrata.m_COD_ASL = memorizzato.m_COD_ASL;
    if (entrata.m_COD_SERT == 0)
        entrata.m_COD_SERT = memorizzato.m_COD_SERT;
    return ConfrontaColonne(memorizzato, entrata, log);
}

} // namespace vorkan::records
