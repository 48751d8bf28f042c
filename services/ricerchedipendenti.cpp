/*
 * Answers small questions about employees and writes the employee XML file. The record lookups
 * load lists of their own and return copied values, so no record outlives the call that read it.
 * The extraction has two layers: the outer one runs the progress display and the end message, the
 * inner one loads, writes and saves, and reports back through optional callbacks and an error
 * list. Errors of single employees are collected there, so one bad record does not stop the file.
 */
#include "services/ricerchedipendenti.h"

#include "core/base/avanzamento.h"
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/db/nomi.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"
#include "core/identity/ricerche.h"
#include "records/company/campi.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/supporto_record.h"
#include "records/employee_visit/visita.h"

#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <memory>

namespace vorkan::services {

using namespace core;

namespace {

using records::TR_Dipendente;
using records::TRL_Dipendente;

// The one employee of the code, in a list that owns it; nullptr when not found.
TR_Dipendente *CaricaDipendente(TRL_Dipendente &lista, int codiceDipendente)
{
    // In a filter a code of 0 selects any employee, as the extraction below relies on, so without
    // this test a missing code could return somebody else's record.
    if (codiceDipendente <= 0)
        return nullptr;
    TFiltroDipendente filtro;
    filtro.SetCodice(codiceDipendente);
    return lista.Carica(filtro, {}, true) ? lista.GetCorrente() : nullptr;
}

// Closes the progress display however the extraction ends.
struct ChiusuraAvanzamento {
    // Runs on a normal return and on an exception alike, and also when the load failed before the
    // display was opened.
    ~ChiusuraAvanzamento() { GetAvanzamento().Chiudi(); }
};

} // namespace

QString GetNomeDipendente(int codiceDipendente, Database *db)
{
    TRL_Dipendente lista(db);
    // The record belongs to lista, so the pointer must not be used after this function ends; the
    // name is returned as a string of its own.
    const TR_Dipendente *d = CaricaDipendente(lista, codiceDipendente);
    return d ? d->GetNOM_DIP() : QString();
}

QString GetNomeDipendenteVisita(int codiceVisita, Database *db)
{
    if (codiceVisita <= 0)
        return {};
    records::TRL_Visita visite(db);
    TFiltroVisita filtro;
    filtro.SetCodice(codiceVisita);
    if (!visite.Carica(filtro, {}, false, true))
        return {};
    // A visit without an employee code ends as an empty name too, because the lookup refuses codes
    // of 0 or less.
    return GetNomeDipendente(visite.GetCorrente()->GetCOD_DIP(), db);
}

RepartoMansione GetRepartoMansioneAllaData(int codiceDipendente, const QDate &data, Database *db)
{
    RepartoMansione r;
    TRL_Dipendente lista(db);
    TR_Dipendente *d = CaricaDipendente(lista, codiceDipendente);
    if (!d)
        return r;
    // Tells an employee whose department and MANSION are both 0 from one that does not exist,
    // since the two codes alone would look the same.
    r.trovato = true;
    r.codiceReparto = d->GetCOD_REP();
    r.mansione = d->GetStoricoAllaData(data)->GetMANSION();
    return r;
}

QString GetNomeStabilimentoReparto(int codiceAzienda, int codiceReparto, Database *db)
{
    if (codiceAzienda <= 0 || codiceReparto <= 0)
        return {};
    records::TRL_Reparto reparti(db);
    TFiltroReparto filtroReparto;
    filtroReparto.SetCodice(codiceReparto);
    // Both codes must match: a department of another company counts as not found, even if its own
    // code exists.
    filtroReparto.SetCOD_AZI(codiceAzienda);
    if (!reparti.Carica(filtroReparto, true))
        return {};
    const int codiceStabilimento = reparti.GetCorrente()->GetCOD_STA();
    // A department may have no site. Stopping here keeps a code of 0 out of the site filter.
    if (codiceStabilimento <= 0)
        return {};
    records::TRL_Azi_Stabilimento stabilimenti(db);
    TFiltroAziendaStabilimento filtroStabilimento;
    filtroStabilimento.SetCOD_AZI(codiceAzienda);
    filtroStabilimento.SetCOD_STA(codiceStabilimento);
    if (!stabilimenti.Carica(filtroStabilimento, true))
        return {};
    return stabilimenti.GetCorrente()->GetDES_STA();
}

QStringList ElencaOmonimi(const QString &codiceFiscale, int codiceDipendente, Database *db)
{
    // An empty code is no criterion: it would list every employee.
    if (codiceFiscale.trimmed().isEmpty())
        return {};
    TRL_Dipendente lista(db);
    TFiltroDipendente filtro;
    // No company is set in the filter, so namesakes in other companies are found as well; this is
    // why each line names the company.
    filtro.SetCOD_FIS(codiceFiscale);
    QStringList omonimi;
    if (!lista.Carica(filtro, {}, false))
        return omonimi;
    for (int i = 0; i < lista.Conta(); ++i) {
        TR_Dipendente *d = lista.Elemento(i);
        if (d->GetCOD_DIP() == codiceDipendente)
            continue;
        omonimi.append(d->GetNOM_DIP() + u" Azienda "_qs + GetNomeAzienda(d->GetCOD_AZI(), db) + u" Reparto "_qs
                       + GetNomeReparto(d->GetCOD_AZI(), d->GetCOD_REP(), db) + u" ("_qs
                       + d->GetStatoDipendente()->GetDESCRIZ() + u')');
    }
    return omonimi;
}

// No separator is added, so the folder must already end with one. The name is fixed: each
// extraction replaces the file of the one before.
QString GetPercorsoDipendentiXml() { return GetCartellaTemp() + u"dipendenti.xml"_qs; }

void ScriviFileDipendentiXml(const QString &percorso, const ScritturaDipendentiXml &scrittura, QStringList &errori,
                             Database *db)
{
    // Removed before anything is loaded, so that if the saving fails an older extraction is not
    // left behind to be taken for the new one.
    QFile::remove(percorso);
    pugi::xml_document documento;
    // Another installation reads it: the encoding is named.
    pugi::xml_node dichiarazione = documento.append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    dichiarazione.append_attribute("encoding") = "UTF-8";
    pugi::xml_node radice = documento.append_child("dipendenti");
    // Two guards are nested: this one covers the load, the start callback and the code table, the
    // inner one a single employee. After either of them the document is still saved with what it
    // holds.
    try {
        TRL_Dipendente lista(db);
        TFiltroDipendente filtro;
        filtro.SetCOD_AZI(scrittura.codiceAzienda);
        filtro.SetCOD_REP(scrittura.codiceReparto);
        filtro.SetCodice(scrittura.codiceDipendente);
        filtro.SetSoloAttivi(scrittura.soloAttivi);
        // No rows is no error; a failed load is.
        if (!lista.Carica(filtro, scrittura.ordine, false) && !lista.GetUltimoErrore().isEmpty())
            errori.append(lista.GetUltimoErrore());
        // Called with 0 as well when nobody was selected, so the receiver must accept an empty
        // total.
        if (scrittura.inizio)
            scrittura.inizio(lista.Conta());
        // The code table read once for the whole file.
        records::CacheVoci voci(db);
        for (int i = 0; i < lista.Conta(); ++i) {
            TR_Dipendente *d = lista.Elemento(i);
            // Added outside the inner guard: an employee that fails keeps his element, with
            // whatever was written to it before the error.
            pugi::xml_node nodo = radice.append_child("dipendente");
            try {
                d->ScriviXML(nodo, true, true, false, errori, nullptr, &voci);
                // Skipped for an employee that raises, while the position still counts him: if the
                // third of 10 fails, the calls carry 1, 2, 4 and so on up to 10, nine in all.
                if (scrittura.passo)
                    scrittura.passo(i + 1, lista.Conta());
            } catch (const std::exception &e) {
                errori.append(u"Dipendente \""_qs + d->GetNOM_DIP() + u"\" occorso il seguente errore: "_qs
                              + records::MessaggioEccezione(e));
            }
        }
    } catch (const std::exception &e) {
        errori.append(records::MessaggioEccezione(e));
    }
    if (const Esito salvato = SalvaDocumentoXml(documento, percorso); !salvato)
        errori.append(u"Impossibile salvare il file "_qs + percorso + u": "_qs + salvato.messaggio);
}

bool EstraiDipendentiXml(int codiceAzienda, int codiceReparto, int codiceDipendente, Database *db)
{
    QStringList errori;
    {
        // Lives in its own block so that the progress display is closed before the end message is
        // shown.
        ChiusuraAvanzamento chiusura;
        ScritturaDipendentiXml scrittura;
        scrittura.codiceAzienda = codiceAzienda;
        scrittura.codiceReparto = codiceReparto;
        scrittura.codiceDipendente = codiceDipendente;
        scrittura.inizio = [](int totale) { GetAvanzamento().Apri(totale, u"Estrazione in corso"_qs); };
        scrittura.passo = [](int, int) { GetAvanzamento().Aggiorna(1); };
        ScriviFileDipendentiXml(GetPercorsoDipendentiXml(), scrittura, errori, db);
    }
    // One listed error is enough for false, even though the file may have been written with all
    // the other employees in it.
    if (errori.isEmpty()) {
        MostraMessaggio(u"Estrazione dati ultimata correttamente."_qs, {mbOk}, TipoMessaggio::Informazioni);
        return true;
    }
    MostraMessaggio(u"Estrazione dati ultimata con ERRORI : "_qs + errori.join(u'\n'), {mbOk}, TipoMessaggio::Errore);
    return false;
}

QDateTime GetDataUltimaEsportazione(Database *db)
{
    QString errore;
    // A missing value and an unreadable one both become an invalid moment, so one test covers
    // them. The error text is not passed on: the caller cannot tell a failed read from an empty
    // table.
    const QDateTime m = records::CaricaUltimaEsportazione(db, errore).value_or(QDateTime());
    return m.isValid() ? m : QDateTime(DataZero(), QTime(0, 0));
}

QDateTime AggiungiOraTesto(const QString &ora, const QDate &data) { return records::MomentoModifica(data, ora); }

// Compares how often each letter occurs, not where it stands: "ROMA" and "AMOR" give 100. For
// "Rossi" and "Russo" the shared characters are R, O and two S, 4 out of a length of 5, so 80.
double CalcolaSomiglianzaTesti(const QString &primo, const QString &secondo)
{
    const qsizetype lunghezza = std::max(primo.size(), secondo.size());
    // Two empty texts would otherwise divide zero by zero.
    if (lunghezza == 0)
        return 0;
    // Occurrences of A to Z, then of the blank, case ignored.
    const auto conta = [](const QString &testo) {
        std::array<qsizetype, 27> n{};
        for (QChar c : testo) {
            // Digits, accented letters and punctuation go uncounted but still add to the length,
            // so even identical texts can stay below 100: "A1" against itself gives 1 out of 2,
            // that is 50.
            const char16_t u = c.toUpper().unicode();
            if (u >= u'A' && u <= u'Z')
                ++n[u - u'A'];
            else if (u == u' ')
                ++n[26];
        }
        return n;
    };
    const auto a = conta(primo), b = conta(secondo);
    qsizetype comuni = 0;
    // The smaller count is what both texts have. The sum cannot exceed the shorter length, which
    // keeps the result between 0 and 100.
    for (size_t i = 0; i < a.size(); ++i)
        comuni += std::min(a[i], b[i]);
    return double(comuni) / double(lunghezza) * 100.0;
}

int GetSessoDipendente(int codiceDipendente, Database *db)
{
    TRL_Dipendente lista(db);
    const TR_Dipendente *d = CaricaDipendente(lista, codiceDipendente);
    // The 1 for a missing employee is also a possible stored code, so the result does not show
    // whether the employee exists.
    return d ? d->GetSESSO() : 1;
}

} // namespace vorkan::services
