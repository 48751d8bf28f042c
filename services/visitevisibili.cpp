#include "services/visitevisibili.h"

#include "core/db/database.h"
#include "core/filters/termini.h"
#include "records/company/azienda.h"
#include "records/employee_visit/visita.h"

#include <QList>

namespace vorkan::services {

using namespace core;

namespace {

// Firebird takes at most 1500 items in one IN list.
constexpr int kVociPerElenco = 1000;

} // namespace

ComandoSql ClausolaVisiteVisibili(const QString &dottore, Database *db)
{
    // The companies whose signing slot (TR_Azienda::GetDottoreFirmatario) names him in DOTTORI.
    ComandoSql lettura(u"SELECT AZIENDE.COD_AZI, AZIENDE.MED_LAV, AZIENDE.MED_LA2, AZIENDE.MED_LA3, AZIENDE.MED_LA4,"
                       " AZIENDE.MED_LA5, AZIENDE.FR_MDL1, AZIENDE.FR_MDL2, AZIENDE.FR_MDL3, AZIENDE.FR_MDL4,"
                       " AZIENDE.FR_MDL5 FROM AZIENDE WHERE EXISTS (SELECT * FROM DOTTORI WHERE DOTTORI.NOM_DOT = "_qs);
    lettura.Accoda(termini::Testo(dottore)).Testo(u")"_qs);
    const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(lettura);
    QList<int> firmate;
    for (int r = 0; r < rs.ContaRighe(); ++r) {
        std::array<bool, 5> firme{};
        for (int i = 0; i < 5; ++i)
            firme[size_t(i)] = rs.valore(r, 6 + i).toFlag();
        const int posizione = records::PosizioneDottoreFirmatario(firme);
        if (rs.valore(r, posizione).toString() == dottore)
            firmate.append(rs.valore(r, 0).toInt());
    }
    ComandoSql c(u"(TRIM(VISITE.FIRMA) = "_qs);
    c.Accoda(termini::Testo(dottore));
    if (!firmate.isEmpty()) {
        c.Testo(u" OR ((VISITE.FIRMA IS NULL OR TRIM(VISITE.FIRMA) = '') AND (VISITE.COD_AZI IN "_qs);
        for (qsizetype i = 0; i < firmate.size(); i += kVociPerElenco) {
            if (i > 0)
                c.Testo(u" OR VISITE.COD_AZI IN "_qs);
            c.Elenco(firmate.mid(i, kVociPerElenco));
        }
        c.Testo(u"))"_qs);
    }
    return c.Testo(u")"_qs);
}

RegolaUtente CaricaRegolaUtente(const QString &utente, Database *db)
{
    RegolaUtente r;
    if (utente.isEmpty())
        return r;
    db = DatabaseOPredefinito(db);
    const std::optional<AziendeUtente> aziende = AziendeAccessibiliUtente(utente, db);
    const std::optional<QString> dottore = aziende ? DottoreVisiteVisibili(utente, db) : std::nullopt;
    if (!dottore)
        throw fb::Error(u"Utente "_qs + utente + u" : lettura non riuscita"_qs);
    if (!aziende->tutte)
        r.aziende = aziende;
    r.dottore = *dottore;
    if (!dottore->isEmpty())
        r.visite = ClausolaVisiteVisibili(*dottore, db);
    return r;
}

bool VisitaVisibile(records::TR_Visita &visita, const QString &dottore)
{
    // GetFIRMA falls back to the company's signing doctor.
    return dottore.isEmpty() || visita.GetFIRMA().trimmed() == dottore;
}

} // namespace vorkan::services
