/*
 * Builds a new employee, in insert state, from the elements that scriviElementi writes, without
 * saving it. Company and department come from the caller, not from the XML. A failed code lookup
 * does not stop the reading: its reason becomes the record's last error, which the caller has to
 * check before saving.
 */
#include "core/base/conversioni.h"
#include "records/employee_visit/colonnexml.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/dipendente.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

std::unique_ptr<TR_Dipendente> TR_Dipendente::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                       int codiceReparto, bool mantieniCodice, Database *db,
                                                       CacheCodici *cache)
{
    auto d = std::make_unique<TR_Dipendente>(tstrInsert, db);
    const auto testo = [&](const char *nome) { return TestoFiglioXML(nodo, nome); };
    const auto data = [&](const char *nome) { return DataFiglioXML(nodo, nome); };
    // A flag left empty keeps the new employee's default.
    const auto flag = [&](const char *nome, bool &valore) {
        // "S" gives true and any other text, such as "N", gives false.
        const QString t = testo(nome);
        if (!t.isEmpty())
            valore = t == u"S"_qs;
    };
    // Shared by both lookups below and handed to the record only at the end.
    QString errore;
    const auto codice = [&](int tipo, const char *nome) {
        return CodiceFiglioXML(nodo, nome, tipo, d->GetDatabase(), cache, errore);
    };

    // The code in the XML counts only when the caller keeps codes; otherwise it is 0.
    d->m_COD_DIP = mantieniCodice ? InteroFiglioXML(nodo, "codice") : 0;
    d->SetNOM_DIP(testo("nominativo"));
    d->SetCOGNOME(testo("cognome"));
    d->SetNOME(testo("nome"));
    d->m_COD_REP = codiceReparto;
    // "M" gives 1, "F" gives 2 and any other text 0; a missing or empty element keeps the new
    // record's default.
    if (const QString sesso = testo("sesso"); !sesso.isEmpty())
        d->m_SESSO = sesso == u"M"_qs ? 1 : sesso == u"F"_qs ? 2 : 0;
    d->SetCOM_NAS(testo("comuneNascita"));
    d->SetPRO_NAS(testo("provinciaNascita"));
    d->SetDAT_NAS(data("dataNascita"));
    d->SetCOD_FIS(testo("codiceFiscale"));
    d->m_RAZZA = InteroFiglioXML(nodo, "razza");
    // The XML carries the entry's description, so it is turned back into a code of this database.
    d->m_STATO = codice(TR_StatoDipendente::Tipo, "statoDipendente");
    d->SetDAT_ASS(data("dataAssunzione"));
    flag("assuntoInvalido", d->m_ASS_INV);
    d->SetDAT_LIC(data("dataLicenziamento"));
    d->m_COD_AZI = codiceAzienda;
    d->SetNOT_DIP(testo("noteDipendente"));
    d->m_SER_MIL = codice(TR_ServizioMilitare::Tipo, "servizioMilitare");
    flag("sorveglianzaSanitaria", d->m_SOR_SAN);
    d->SetNAZIONALITA(testo("nazionalita"));
    flag("daRivisitare", d->m_DA_RIVIS);
    d->SetDAT_SCAD_1V(data("dataScadenza1Visita"));
    d->SetDAT_COC(data("dataConsegnaCartella"));
    flag("consegnataPrivacy", d->m_CON_PRI);
    d->m_LAST_MODIFIED = data("lastModifiedOffLine");
    d->SetLAST_MODIFIED_HOUR(testo("lastModifiedOffLineHour"));
    if (!errore.isEmpty())
        d->SetUltimoErrore(errore);
    return d;
}

} // namespace vorkan::records
