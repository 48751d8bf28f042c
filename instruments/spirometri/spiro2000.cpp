/*
 * Exchanges data with the instrument through its Access database, which is only read: whole tables
 * are loaded into memory and then matched in code. The export puts the employee's code on the
 * clipboard, then looks him up and reports an existing patient. The import goes from person to
 * latest session, to signals, to results, and writes those into the spirometry page before the
 * outcome is chosen and the PDF report is filed. Checks that can stop the import come before the
 * first change to the page, so a refused import leaves its values as they were. For one client the
 * import skips the database and files the PDF alone.
 */
#include "instruments/spirometri/spiro2000.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/documents/nomiesami.h"
#include "core/files/filedatabase.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "instruments/audiometri/audioconsoledb.h"
#include "instruments/strumenti.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace vorkan::instruments {

namespace {

// Both members point to string literals, which live as long as the program. That lets the table be
// constexpr and lets the import keep plain pointers to its entries.
struct CodiceRisultato {
    const char16_t *codice; // Variable.Code
    const char16_t *radice; // MLE_<radice>_M and _T
};

// The codes are compared whole and in their exact case, and a result whose code is not listed is
// dropped. For example, a FEV1 row fills M_FEV1_M from its AbsValue and M_FEV1_T from its
// RefValue.
constexpr CodiceRisultato kRisultati[] = {
    {u"FEVC", u"M_FVC"},   {u"FEV1", u"M_FEV1"},  {u"FEV6", u"FVC"},     {u"FEV1FEVC%", u"FEV1_FVC"}, {u"PEF", u"PEF"},
    {u"MEF75", u"FEF_75"}, {u"MEF50", u"FEF_50"}, {u"MEF25", u"FEF_25"}, {u"MMEF", u"PEF_2575"},
};

QVariant V(const QVariantMap &riga, const char16_t *colonna)
{
    return ValoreColonna(riga, QString::fromUtf16(colonna));
}

// A date column may arrive as a date with a time; the time is cut off, so that the comparison with
// the birth date is between days.
QDate Giorno(const QVariant &v) { return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate(); }

// QString::number writes a decimal point whatever the locale, so replacing it is enough for the
// Italian form: 3.456 becomes "3,46". A value that does not convert to a number comes out as
// "0,00".
QString Numero(const QVariant &v) { return QString::number(v.toDouble(), 'f', 2).replace(u'.', u','); }

// The database's tables read whole, by name; false after the message naming the file.
bool LeggiTabelle(const QString &file, const QStringList &tabelle, QHash<QString, QList<QVariantMap>> &righe)
{
    QString errore;
    // The database object belongs to this function and is destroyed at every return; the callers
    // work on the rows gathered in righe.
    const std::unique_ptr<core::DatabaseStrumento> db = core::ApriDatabaseStrumento(file, errore);
    if (!db) {
        core::Errore(u"Impossibile aprire il database di Spiro2000 \"%1\": %2"_qs.arg(file, errore));
        return false;
    }
    // The first table that fails ends the reading, and the tables read before it stay in righe.
    // Callers must therefore drop the whole hash when the result is false.
    for (const QString &t : tabelle)
        if (const core::Esito e = db->LeggiTabella(t, righe[t]); !e) {
            core::Errore(u"Errore nella lettura della tabella %1 di Spiro2000 \"%2\": %3"_qs.arg(t, file, e.messaggio));
            return false;
        }
    return true;
}

// Surname, first name and birth date must all be equal, letter case included. Several patients can
// match: the export names the first, while the import accepts the sessions of them all.
QList<QVariantMap> Persone(const QList<QVariantMap> &person, const records::TR_Dipendente &dip)
{
    QList<QVariantMap> trovate;
    for (const QVariantMap &p : person)
        if (V(p, u"LastName").toString() == dip.GetCOGNOME() && V(p, u"FirstName").toString() == dip.GetNOME()
            && Giorno(V(p, u"BirthDate")) == dip.GetDAT_NAS())
            trovate.append(p);
    return trovate;
}

// Filing the PDF is optional, so without a folder in the settings it ends with no message. The
// employee's folder is resolved before the report is looked for, and a failure there has already
// been shown by CartellaPdfDipendente.
void ImportaPdfSpiro2000(forms::TF_Visita &f, const QString &cognome, const QString &nome)
{
    const QString cartellaPdf = QDir::fromNativeSeparators(f.Impostazioni().GetSPIRO2000_PDF());
    if (cartellaPdf.trimmed().isEmpty())
        return;
    const core::EsitoPercorso destinazione = CartellaPdfDipendente(f);
    if (!destinazione.ok)
        return;
    // The clock is read once, so the name looked for and the archive name carry the same day even
    // around midnight. That day is the current one, not the visit's: "ROSSI ANNA_2024-03-05.pdf"
    // is looked for on 5 March 2024.
    const QDate oggi = core::Adesso().date();
    const QString origine = (cartellaPdf.endsWith(u'/') ? cartellaPdf : cartellaPdf + u'/') + cognome + u' ' + nome
        + u'_' + oggi.toString(u"yyyy-MM-dd"_qs) + u".pdf"_qs;
    if (!QFileInfo(origine).isFile()) {
        core::Informa(u"Non è stato trovato il file pdf da importare : "_qs + origine);
        core::Informa(u"Non è stato trovato il file pdf da importare."_qs);
        return;
    }
    CopiaPdfStrumento(origine, core::GeneraNomeFileReportSpirometria(destinazione.percorso, u".pdf"_qs, oggi),
                      destinazione.percorso, f.Impostazioni().GetGEST_DOC_CRY(),
                      u"Spirometria pdf copiata con successo."_qs);
}

} // namespace

int CodiceSessoSpiro2000(int sesso, int maschio, int femmina)
{
    return sesso == 1 ? maschio : sesso == 2 ? femmina : 0;
}

// The descriptions are compared exactly, so "africano" gives 0. The numbers differ from those of
// GetRazzaMIR ("Africano" is 10 here and 9 there), so the two functions cannot stand in for each
// other.
int GetRazzaSpiro2000(const QString &d)
{
    if (d == u"Africano"_qs)
        return 10;
    if (d == u"Asiatico"_qs)
        return 2;
    if (d == u"Caucasica"_qs || d == u"Europeo"_qs)
        return 3;
    if (d == u"Pacifico"_qs)
        return 7;
    return 0;
}

// The whole name must match, in its exact case: "ECSC_P" and "ECSC_PZ" are separate sets with
// unrelated ids.
int GetRefSetIdSpiro2000(const QString &nome)
{
    static constexpr std::pair<const char16_t *, int> kInsiemi[] = {
        {u"Bergl_Z", -13244065},      {u"Brazil", -344530043},      {u"China", 36662987},     {u"Cra_Knu", -176248180},
        {u"ECSC_P", 1017560561},      {u"ECSC_PZ", -13244066},      {u"ECSC_Z", -1601507996}, {u"Forche2", -73344080},
        {u"Gulsvik_Z", -13244062},    {u"Hedenstrom_Z", -13244060}, {u"Japan", -13244063},    {u"Knudson", 936007544},
        {u"NHANES III_Z", -13244061}, {u"Vil_Koi", 1857262229},
    };
    for (const auto &[n, id] : kInsiemi)
        if (nome == QStringView(n))
            return id;
    return 0;
}

// The empty text for an unknown code is what tells ImportaSpiro2000 to leave the outcome alone, so
// a new code needs its words here before it can be chosen on the page.
QString DescrizioneEsitoSpiro2000(int codice, bool corvasi)
{
    switch (codice) {
    case 0:
        return corvasi ? u"nei limiti della norma"_qs : u"normale"_qs;
    case 1:
        return u"media diminuzione"_qs;
    case 2:
        return u"moderata diminuzione"_qs;
    case 3:
        return u"moderata severa diminuzione"_qs;
    case 4:
        return u"severa diminuzione"_qs;
    case 5:
        return u"molto severa diminuzione"_qs;
    default:
        return {};
    }
}

void EsportaSpiro2000(forms::TF_Visita &f)
{
    const QString file = QDir::fromNativeSeparators(f.Impostazioni().GetPATH_SPIRO2000());
    if (file.trimmed().isEmpty()) {
        core::Informa(u"Non è stato impostato il percorso del database di Spiro2000 nelle Personalizzazioni."_qs);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    if (!dip)
        return;
    // Done before the database is opened, so the code is on the clipboard even when the reading
    // fails or the employee is not found.
    if (QClipboard *appunti = QGuiApplication::clipboard())
        appunti->setText(dip->GetCOD_FIS());
    QHash<QString, QList<QVariantMap>> tabelle;
    if (!LeggiTabelle(file, {u"Person"_qs}, tabelle))
        return;
    if (const QList<QVariantMap> trovate = Persone(tabelle[u"Person"_qs], *dip); !trovate.isEmpty()) {
        core::Informa(u"Dipendente già esistente in Spiro2000. Codice : "_qs
                      + V(trovate.first(), u"PersonId").toString());
        return;
    }
    // The database is only read on this platform: the patient is not inserted.
    core::Informa(u"Funzione non disponibile su questa piattaforma: inserimento del dipendente nel database di "
                  u"Spiro2000 (Microsoft Access)."_qs);
}

void ImportaSpiro2000(forms::TF_Visita &f)
{
    const QString file = QDir::fromNativeSeparators(f.Impostazioni().GetPATH_SPIRO2000());
    if (file.trimmed().isEmpty()) {
        core::Informa(u"Non è stato impostato il percorso del database nelle Personalizzazioni."_qs);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    const QDate giorno = f.Visita().GetDAT_VIS();
    // The test on dip comes first because the others dereference it. 30 December 1899 is day zero
    // of Access dates, so a birth date on or before it counts as not set.
    if (!dip || dip->GetCOGNOME().isEmpty() || dip->GetNOME().isEmpty() || !dip->GetDAT_NAS().isValid()
        || dip->GetDAT_NAS() <= QDate(1899, 12, 30) || !giorno.isValid()) {
        core::Informa(u"E' necessario impostare il Cognome, Nome, Data nascita e Data visita.\n"
                      u"Qualcuna di queste informazioni non è correttamente impostata."_qs);
        return;
    }
    // This client needs no table, yet the database path and the personal data have already been
    // checked above and must be set here too.
    if (core::IsClienteCorvasi()) {
        ImportaPdfSpiro2000(f, dip->GetCOGNOME(), dip->GetNOME());
        return;
    }
    QHash<QString, QList<QVariantMap>> t;
    if (!LeggiTabelle(file, {u"Person"_qs, u"Session"_qs, u"Signal"_qs, u"Result"_qs, u"Variable"_qs}, t))
        return;
    // The joins and filters, in code: the person, the day's sessions (midnight to the next
    // midnight), of those the latest only, its pre-phase flow signals, their results.
    QSet<qlonglong> persone;
    for (const QVariantMap &p : Persone(t[u"Person"_qs], *dip))
        persone.insert(V(p, u"PersonId").toLongLong());
    const QDateTime da(giorno, QTime(0, 0)), a(giorno.addDays(1), QTime(0, 0));
    // The strict comparison keeps the first of two sessions with the same time. With sessions at
    // 09:00 and 11:30 on the visit's day, the one at 11:30 is taken.
    std::optional<QVariantMap> sessione;
    for (const QVariantMap &s : t[u"Session"_qs]) {
        const QDateTime quando = V(s, u"SessionTime").toDateTime();
        if (persone.contains(V(s, u"PersonId").toLongLong()) && quando >= da && quando <= a
            && (!sessione || quando > V(*sessione, u"SessionTime").toDateTime()))
            sessione = s;
    }
    // Without a session this set stays empty, so no result passes the filter below and the import
    // ends with the message that nothing was found.
    QSet<qlonglong> segnali;
    if (sessione)
        for (const QVariantMap &s : t[u"Signal"_qs])
            if (V(s, u"SessionId") == V(*sessione, u"SessionId") && V(s, u"Phase").toString() == u"Pre Phase"_qs
                && V(s, u"SignalName").toString() == u"SpirometryFlow"_qs)
                segnali.insert(V(s, u"SignalId").toLongLong());
    QHash<qlonglong, QString> variabili;
    for (const QVariantMap &v : t[u"Variable"_qs])
        variabili.insert(V(v, u"VariableId").toLongLong(), V(v, u"Code").toString());
    // Each entry pairs a pointer into kRisultati with a copy of the row; nothing is written to the
    // page while they are gathered.
    QList<std::pair<const CodiceRisultato *, QVariantMap>> righe;
    for (const QVariantMap &r : t[u"Result"_qs]) {
        if (!segnali.contains(V(r, u"SignalId").toLongLong()))
            continue;
        const QString codice = variabili.value(V(r, u"VariableId").toLongLong());
        for (const CodiceRisultato &c : kRisultati)
            if (codice == QStringView(c.codice))
                righe.append({&c, r});
    }
    if (righe.isEmpty()) {
        core::Informa(u"Non sono state trovare informazioni sulla spirometria nel database."_qs);
        return;
    }
    // The report filed after the values needs the employee's folder: asked before they change.
    if (!f.Impostazioni().GetSPIRO2000_PDF().trimmed().isEmpty() && !CartellaPdfDipendente(f).ok)
        return;
    forms::PaginaSpirometria &pagina = f.Spirometria();
    for (const auto &[c, r] : std::as_const(righe)) {
        const QString radice = QString::fromUtf16(c->radice);
        pagina.ImpostaValore(radice + u"_M"_qs, Numero(V(r, u"AbsValue")));
        pagina.ImpostaValore(radice + u"_T"_qs, Numero(V(r, u"RefValue")));
    }
    // Dereferencing sessione relies on the check for empty righe: a row needs a signal, and
    // signals are collected only when a session was found.
    const QString parole = DescrizioneEsitoSpiro2000(V(*sessione, u"VentilationFunction").toInt(),
                                                     core::IsClienteCorvasi());
    if (!parole.isEmpty()) {
        core::TR_Tabelle voce(core::tstrInsert, core::TipoTabella::Spirometria, f.GetDatabase());
        // The words may have just been added to the table, so the page's list is refilled before
        // the code is chosen in it.
        if (const std::optional<int> codice = voce.CercaOInserisci(parole)) {
            pagina.RiempiEsiti(f.GetDatabase());
            pagina.ScegliEsito(*codice);
        } else
            core::Errore(u"Impossibile registrare l'esito della spirometria \""_qs + parole + u"\"."_qs,
                         voce.GetUltimoErrore());
    }
    ImportaPdfSpiro2000(f, dip->GetCOGNOME(), dip->GetNOME());
}

} // namespace vorkan::instruments
