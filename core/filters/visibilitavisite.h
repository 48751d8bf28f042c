#pragma once

#include "core/db/comandosql.h"

#include <QString>

// Whose visits and services a read shows. With several doctors a doctor user sees only
// those he signed (and the unsigned visits of the companies whose documents he signs);
// every other user, and every user with one doctor, sees them all. The filters start with
// the logged-in user's visibility, so that a reader gets the rule without asking for it.
namespace vorkan::core {

class VisibilitaVisite
{
public:
    // Every visit and service of the practice: the one explicit whole-practice choice, for
    // the reads that feed a write or move the practice's whole record.
    static VisibilitaVisite Tutte() { return VisibilitaVisite(Tipo::Tutte, {}); }
    // The visits of that doctor (compared trimmed and whole); an empty name: every one.
    static VisibilitaVisite DelDottore(const QString &dottore);
    // No visit at all: the user's row could not be read.
    static VisibilitaVisite Nessuna() { return VisibilitaVisite(Tipo::Nessuna, {}); }

    bool IsTutte() const { return m_tipo == Tipo::Tutte; }
    bool IsNessuna() const { return m_tipo == Tipo::Nessuna; }
    // The doctor whose visits are shown; empty for every one and for none.
    const QString &Dottore() const { return m_dottore; }
    bool operator==(const VisibilitaVisite &) const = default;

private:
    enum class Tipo { Tutte, Dottore, Nessuna };
    VisibilitaVisite(Tipo tipo, QString dottore)
        : m_tipo(tipo)
        , m_dottore(std::move(dottore))
    { }
    Tipo m_tipo;
    QString m_dottore;
};

// The logged-in user's visibility, which the filters start with: every visit until a
// login sets it (core::ImpostaVisibilitaUtente).
VisibilitaVisite VisibilitaUtenteCorrente();
void SetVisibilitaUtenteCorrente(const VisibilitaVisite &visibilita);

// The condition on the visits of the table under that name or alias (VISITE, V, V2),
// every value bound; empty for every visit, always false for none. A visit is his when its
// trimmed FIRMA is his name, or when FIRMA is empty and its company names him in its
// signing slot (the first of FR_MDL1..FR_MDL5 set, else the first doctor; a name of the
// doctors' table), which is whom TR_Visita::GetFIRMA gives for it.
ComandoSql ClausolaVisiteVisibili(const VisibilitaVisite &visibilita, const QString &alias = u"VISITE"_qs);

// The same for the company services (AZ_SERVIZI) under that name or alias: the trimmed
// FIRMA is his name.
ComandoSql ClausolaServiziVisibili(const VisibilitaVisite &visibilita, const QString &alias = u"AZ_SERVIZI"_qs);

} // namespace vorkan::core
