/*
 * Fetches the single rows that surround a printed questionnaire and builds its place, date and
 * key=value texts. The four lookups differ only in filter class, table name and Carica arguments:
 * each fills its filter in a lambda and leaves the zero check, the ownership of the list and the
 * error logging to one shared template. The list is handed to the caller only when the load
 * succeeds.
 */
#include "records/exams/questionario_stampa.h"

#include "core/base/date.h"
#include "core/identity/impostazioni_installazione.h"
#include "records/employee_visit/registro.h"

namespace vorkan::records {

using namespace core;

namespace {

// carica runs inside this call and is not kept, so the lambdas may capture codice by reference.
// tabella serves only as text in the warning.
template<class L, class F> std::unique_ptr<L> Uno(int codice, Database *db, const char *tabella, F carica)
{
    if (codice == 0)
        return nullptr;
    auto lista = std::make_unique<L>(db);
    if (carica(*lista))
        return lista;
    // A failed load with an empty error text returns nullptr in silence; only one that left an
    // error text is logged.
    if (!lista->GetUltimoErrore().isEmpty())
        qCWarning(registroDipendentiVisite).noquote()
            << tabella << codice << "non letto per la stampa:" << lista->GetUltimoErrore();
    return nullptr;
}

} // namespace

std::unique_ptr<TRL_Azienda> AziendaStampa(int codice, Database *db)
{
    return Uno<TRL_Azienda>(codice, db, "AZIENDE", [&](TRL_Azienda &l) {
        TFiltroAzienda f;
        f.SetCodice(codice);
        return l.Carica(f, true);
    });
}

std::unique_ptr<TRL_Dipendente> DipendenteStampa(int codice, Database *db)
{
    return Uno<TRL_Dipendente>(codice, db, "DIPENDENTI", [&](TRL_Dipendente &l) {
        TFiltroDipendente f;
        f.SetCodice(codice);
        return l.Carica(f, {}, true);
    });
}

std::unique_ptr<TRL_Reparto> RepartoStampa(int codice, Database *db)
{
    return Uno<TRL_Reparto>(codice, db, "REPARTI", [&](TRL_Reparto &l) {
        TFiltroReparto f;
        f.SetCodice(codice);
        return l.Carica(f, true);
    });
}

std::unique_ptr<TRL_Azi_Stabilimento> StabilimentoStampa(int codice, Database *db)
{
    return Uno<TRL_Azi_Stabilimento>(codice, db, "AZ_STABILIMENTI", [&](TRL_Azi_Stabilimento &l) {
        TFiltroAziendaStabilimento f;
        f.SetCOD_STA(codice);
        return l.Carica(f, true);
    });
}

QString ComuneEmissione(bool comuneDottore, TR_Dipendente *dipendente)
{
    if (comuneDottore)
        return ImpostazioniInstallazione::Leggi().Titolare().comune;
    return dipendente ? dipendente->GetComuneSede() : QString();
}

QString DataDocumento(const QDate &data) { return FormattaData(u"dd/mm/yyyy"_qs, true, data); }

void RigaStampa(QStringList &righe, const QString &chiave, const QString &valore) { righe << chiave + u'=' + valore; }

} // namespace vorkan::records
