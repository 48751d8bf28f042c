/*
 * Collects the data of a company's yearly health report into the members of TRelazioneSanitaria
 * and supplies the number helpers for exam values. Elabora runs in a fixed order: company, visits
 * the user may see, monitoring exams, headings, period, signature, employee counts, and last the
 * medical examinations. It stops at the first step that fails and returns that step's Esito, so
 * the members filled until then are incomplete. The period must be settled before the texts and
 * counts that use DaData and AData.
 */
#include "reports/relazionesanitaria.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/codes/tabelle.h"
#include "core/db/database.h"
#include "core/files/impostazioni.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/statistichedipendenti.h"
#include "reports/firmarelazione.h"
#include "records/company/azienda.h"
#include "services/visitevisibili.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorkan::reports {

using core::Esito;

// The pointer leads into this object, which keeps ownership, and is good only while the object
// lives. A code outside the list gives nullptr, so test the result before use.
TListaSoggettiDescrizioneAggiuntiva *TMansione::ListaClasse(int codice)
{
    switch (codice) {
    case Idoneo: return &Idonei;
    case IdoneoPrescrizioni: return &IdoneiPrescrizioni;
    case IdoneoLimitazioni: return &IdoneiLimitazioni;
    case IdoneoPrescrizioniLimitazioni: return &IdoneiPrescrLimit;
    case IdoneitaSospesa: return &IdoneitaSospese;
    case ParzialmentePermanente: return &IdoneiParzPerm;
    case ParzialmenteTemporaneo: return &IdoneiParzTemp;
    case NonIdoneoTemporaneo: return &NonIdoneiTemp;
    case NonIdoneo: return &NonIdonei;
    default: return nullptr;
    }
}

// Unlike TMansione there is no list for Idoneo, so that code also gives nullptr.
TListaIdoneita *TIdoneitaComplessive::ListaClasse(int codice)
{
    switch (codice) {
    case IdoneoPrescrizioni: return &Prescrizioni;
    case IdoneoLimitazioni: return &Limitazioni;
    case IdoneoPrescrizioniLimitazioni: return &PrescrizioniLimitazioni;
    case IdoneitaSospesa: return &Sospese;
    case ParzialmentePermanente: return &ParzialmentePermanenti;
    case ParzialmenteTemporaneo: return &ParzialmenteTemporanei;
    case NonIdoneoTemporaneo: return &NonIdoneiTemporanei;
    case NonIdoneo: return &NonIdoneiPermanenti;
    default: return nullptr;
    }
}

TRelazioneSanitaria::TRelazioneSanitaria(core::Database *db)
    : m_db(core::DatabaseOPredefinito(db))
{ }

namespace {

// The exams of the biological-monitoring kind, by description.
Esito CaricaMonitoraggioBiologico(core::Database *db, QList<VoceMonitoraggioBiologico> &voci)
{
    core::TRL_Tabelle esami(core::TipoTabella::Esame, db);
    // False from Carica is a failure only when an error text comes with it; otherwise the loop
    // goes on with whatever was loaded, possibly nothing.
    if (!esami.Carica(core::TFiltroTabelle(), false, u"DESCRIZ"_qs) && !esami.GetUltimoErrore().isEmpty())
        return Esito::fallito(u"Impossibile leggere la tabella degli esami."_qs, esami.GetUltimoErrore());
    for (int i = 0; i < esami.Conta(); ++i)
        if (esami.Elemento(i)->GetFlag(core::FlagEsame::MON_BIO))
            voci.append({esami.Elemento(i)->GetDESCRIZ(), {}});
    return Esito::riuscito();
}

// Males at index 0, females at index 1, in all the pairs filled from here.
std::array<int, 2> Coppia(const documents::ContatoriSesso &c) { return {c.maschi, c.femmine}; }

} // namespace

Esito TRelazioneSanitaria::Elabora(int codiceAzienda, const QList<int> &stabilimenti, int anno, const QDate &inizio,
                                   const QDate &fine, bool tuttiStabilimenti, bool avanzamento)
{
    std::unique_ptr<records::TR_Azienda> azienda = documents::CaricaAzienda(m_db, codiceAzienda);
    if (!azienda)
        return Esito::fallito(u"Azienda non trovata in archivio."_qs);
    // No user signed in (a tool, a test) is nobody's rule, as in the searches.
    if (!core::UtenteCorrente.isEmpty()) {
        // Three outcomes: no value means the user could not be read and ends the run, an empty
        // name adds no visit clause, and a name has the clause built for that doctor.
        const std::optional<QString> dottore = core::DottoreVisiteVisibili(core::UtenteCorrente, m_db);
        if (!dottore)
            return Esito::fallito(u"Utente "_qs + core::UtenteCorrente + u" non letto."_qs);
        m_dottore = *dottore;
        if (!m_dottore.isEmpty()) {
            try {
                m_visiteVisibili = services::ClausolaVisiteVisibili(m_dottore, m_db);
            } catch (const std::exception &e) {
                // The exception is turned into an Esito here, so the caller meets this failure in
                // the same form as the others.
                return Esito::fallito(u"Impossibile leggere le aziende del medico "_qs + m_dottore + u'.',
                                      QString::fromUtf8(e.what()));
            }
        }
    }
    if (Esito e = CaricaMonitoraggioBiologico(m_db, MonitoraggioBiologico); !e)
        return e;
    documents::DidascaliaRelazione(avanzamento, u"Inizio elaborazione "_qs);
    documents::IntestazioneAzienda intestazione;
    if (Esito e = documents::GetIntestazioneAziendaStabilimenti(*azienda, stabilimenti, intestazione); !e)
        return e;
    NomeAzienda = intestazione.nome;
    IndirizzoAzienda = intestazione.indirizzo;
    StabilimentoAzienda = intestazione.stabilimenti;
    AttivitaAzienda = intestazione.attivita;

    AnnoRelazione = anno;
    // The year sets the period only when neither date is valid: 2023 alone gives 01/01/2023 to
    // 31/12/2023. One valid date is enough for both to be taken as given, even if the other is
    // null.
    if (anno != 0 && !inizio.isValid() && !fine.isValid()) {
        DaData = QDate(anno, 1, 1);
        AData = QDate(anno, 12, 31);
    } else {
        DaData = inizio;
        AData = fine;
    }
    const bool ottavioBrenzi = core::IsClienteOttavioBrenzi();
    if (ottavioBrenzi) {
        QStringList righe;
        documents::GeneraTestoIntroduzioneRelazione(righe, *azienda, DaData, AData);
        Introduzione = righe.join(u'\n');
    }
    const FirmaRelazione firma = GetFirmaRelazione(*azienda);
    NomeDottore = firma.nomeDottore;
    Specializzazione = firma.specializzazione;
    SecondaRiga = firma.secondaRiga;
    NomeMedicoAzienda = firma.nomeMedico;
    Firma = firma.firma;
    CicloProduttivo = azienda->GetALT_PAR();
    if (ottavioBrenzi) {
        QStringList righe;
        documents::GeneraTestoComunicazioniAzienda(righe);
        ComunicazioniAzienda = righe.join(u'\n');
    }

    documents::FigureStatistiche figure;
    if (Esito e = documents::ContaFigureStatistiche(*azienda, stabilimenti, DaData, AData, figure, Avvisi, avanzamento);
        !e)
        return e;
    Attivi = Coppia(figure.sorveglianza.attivi);
    AttiviSoggetti = Coppia(figure.sorveglianza.soggetti);
    AttiviNonSoggetti = Coppia(figure.sorveglianza.nonSoggetti);
    Visitati = Coppia(figure.visitati);
    // The band's position is the index in both member arrays, so they need at least as many places
    // as figure.eta.fasce.
    for (size_t i = 0; i < figure.eta.fasce.size(); ++i) {
        FasceEtaMaschi[i] = figure.eta.fasce[i].maschi;
        FasceEtaFemmine[i] = figure.eta.fasce[i].femmine;
    }
    documents::DidascaliaRelazione(avanzamento, u"Elaborazione accertamenti sanitari"_qs);
    return ElaboraAccertamentiSanitari(codiceAzienda, stabilimenti, DaData, AData, tuttiStabilimenti, avanzamento);
}

namespace {

// The values as numbers, sorted; nullopt when one is not a number.
std::optional<QList<double>> Numeri(const QStringList &valori)
{
    const QLocale italiano(QLocale::Italian);
    QList<double> numeri;
    for (const QString &v : valori) {
        bool ok = false;
        // The Italian locale has a comma before the decimals, so points are changed first and
        // "4.5" and "4,5" both give 4.5. A value with both signs, such as "1.234,5", becomes
        // "1,234,5" and is refused, which voids the whole list.
        const double n = italiano.toDouble(QString(v).replace(u'.', u',').trimmed(), &ok);
        if (!ok)
            return std::nullopt;
        numeri << n;
    }
    return numeri;
}

} // namespace

double TRelazioneSanitaria::CalcolaMediana(const QStringList &valori)
{
    // -1 means no result, here for fewer than two values and below for a value that is not a
    // number.
    if (valori.size() < 2)
        return -1;
    std::optional<QList<double>> numeri = Numeri(valori);
    if (!numeri)
        return -1;
    std::sort(numeri->begin(), numeri->end());
    const qsizetype n = numeri->size();
    // Of 3,5, 5 and 7 the median is the element at index 1, 5. Of 2, 3, 5 and 8 it is the mean of
    // those at 1 and 2, (3 + 5) / 2 = 4.
    if (n % 2 == 1)
        return numeri->at(n / 2);
    return (numeri->at(n / 2 - 1) + numeri->at(n / 2)) / 2;
}

double TRelazioneSanitaria::CalcolaDeviazioneStandard(const QStringList &valori)
{
    if (valori.size() < 2)
        return -1;
    const std::optional<QList<double>> numeri = Numeri(valori);
    if (!numeri)
        return -1;
    double somma = 0;
    for (double x : *numeri)
        somma += x;
    const double n = double(numeri->size());
    const double media = somma / n;
    double quadrati = 0;
    for (double x : *numeri)
        quadrati += (x - media) * (x - media);
    // The sample form, divided by n - 1; the test for two values above keeps the divisor from
    // being zero. For 2, 4 and 6 the mean is 4, the squares add up to 8 and the result is the root
    // of 8 / 2, 2.
    return std::sqrt(quadrati / (n - 1));
}

double EstraiValoreNumerico(const QString &testo)
{
    QString t = testo;
    // Longer signs go before the shorter ones they contain, with their space. If "<" went first,
    // "<= 5" would become "= 5", the loop below would stop at the space and the result would be 0.
    t.remove(u"<= "_qs);
    for (const QString &segno : {u"< "_qs, u"<"_qs, u">= "_qs, u"> "_qs, u">"_qs})
        t.remove(segno);
    QString cifre;
    for (const QChar c : t) {
        // What follows the first space is ignored, so digits in a unit do not join the number: "<
        // 12,5 g/24h" gives 12.5.
        if (c == u' ')
            break;
        if (c.isDigit() || c == u',' || c == u'.')
            cifre += c;
    }
    cifre.replace(u'.', u',');
    bool ok = false;
    const double v = QLocale(QLocale::Italian).toDouble(cifre, &ok);
    // A text without a readable number gives 0, which the caller cannot tell from a measured zero.
    return ok ? v : 0;
}

std::pair<QString, QString> DividiInDue(const QString &testo, QChar separatore)
{
    // Only the first separator divides: "a;b;c" at ';' gives "a" and "b;c". Without one the whole
    // text comes first and the second part is empty.
    const qsizetype i = testo.indexOf(separatore);
    if (i < 0)
        return {testo, {}};
    return {testo.left(i), testo.mid(i + 1)};
}

} // namespace vorkan::reports
