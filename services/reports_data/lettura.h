#pragma once

#include "core/base/codici.h"
#include "core/db/query.h"
#include "core/filters/filtri_dipendente.h"
#include "records/company/campi.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace vorkan::records {
class TR_Dipendente;
class TRL_Dipendente;
} // namespace vorkan::records

// Reading helpers shared by the report collectors.
namespace vorkan::services::reports {

// Runs a read and hands each row over; a failure is logged and listed as
// "<cosa> : <server message>", and gives false.
bool Leggi(core::Database *db, const core::ComandoSql &comando, const QString &cosa, QStringList &errori,
           const std::function<void(const core::Riga &)> &perRiga);
// " LEFT OUTER JOIN TABELLE <alias>" on the code-table entry of that kind named by codice.
core::ComandoSql JoinVoce(const QString &alias, const QString &codice, core::TipoTabella tipo);

// The company's employees narrowed by the criterion; false, listed, when they cannot be read.
bool CaricaDipendentiAzienda(int azienda, const core::TFiltroDipendente &criterio, records::TRL_Dipendente &lista,
                             QStringList &errori);

// The sex and the in-service test of many employees, as TR_Dipendente::GetSessoMF and
// IsAttivoAllaData give them, from the code table read once instead of one lookup each.
class VociDipendenti
{
public:
    explicit VociDipendenti(core::Database *db);
    // Reads the code table; false, listed, when it cannot be read.
    [[nodiscard]] bool Carica(QStringList &errori);
    int SessoMF(const records::TR_Dipendente &d);
    bool IsAttivoAllaData(const records::TR_Dipendente &d, const QDate &data, bool seSospeso);
    // The code table read, for other descriptions of the same run.
    QString Descrizione(core::TipoTabella tipo, int codice);

private:
    records::CacheVoci m_voci;
    QString m_errore;
};

} // namespace vorkan::services::reports
