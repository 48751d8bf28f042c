#pragma once

#include "core/base/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Personalizzazioni;
}

// What an invoice of a company lists for a period (visits and exams, services,
// inspections, vaccinations, priced from the company's price list or their own rows),
// the marks that bind the billed items to the invoice, and amounts in Italian words.
// Every collector and writer adds a failure's line to the caller's error list and
// returns false; nullptr is the data module's database.
namespace vorkan::services::reports {

// One visit to bill, under the exam's description or the employee's text.
struct TRecInfoVisiteFattura {
    QString chiave;
    QDate dataVisita;
    // NOM_DIP, a blank and the birth date dd/mm/yyyy when set.
    QString dipendente;
    QString esame;
    // For "VISITA MEDICA" only, else empty.
    QString tipoVisita;
    QString motivoVisita;
    int codiceEsame = 0;
    QString codiceEsternoEsame;
    QString mansione;
    int codiceVisita = 0;
    QString partitaIva, nomeAzienda, indirizzoLegale, comuneLegale;
    QString codiceFiscale;
    // The visit's signer, the company's signing doctor when the visit names none.
    QString firma;
    core::Money prezzo;
    int iva = 0;
    QString cognome, nome;
};

// The visits of one exam: its price row (0 and 0 without one) and how many there are.
struct GruppoEsameFattura {
    QString chiave;
    int codiceEsame = 0;
    core::Money prezzo;
    int iva = 0;
    int visite = 0;
    // False when the company's price list has no row for the exam.
    bool nelListino = false;
};

struct ServizioFattura {
    QString chiave;
    int codiceServizio = 0;
    QDate data;
    int quantita = 0;
    double ore = 0;
    core::Money prezzo;
    int iva = 0;
};

struct SopralluogoFattura {
    QString chiave;
    QDate data;
    core::Money prezzo;
    int iva = 0;
};

// A vaccination an invoice bills.
struct VaccinazioneFatturata {
    int codiceVisita = 0;
    int codiceVaccinazione = 0;
    QDate data;
};

struct TRecInfoVaccinazioniFattura {
    QString chiave;
    int codiceVisita = 0;
    int codiceVaccinazione = 0;
    QDate dataVaccinazione;
    int codiceDipendente = 0;
    QString dipendente;
    QString vaccinazione;
    // The worker's other vaccinations of that day: billed with this line, so marked with it.
    QList<VaccinazioneFatturata> stessoGiorno;
};

struct VisiteFattura {
    QList<GruppoEsameFattura> gruppi;
    QList<TRecInfoVisiteFattura> perEsame;
    QList<TRecInfoVisiteFattura> perDipendente;
};

// Invoicing state: 0 any, 1 not yet invoiced (NUM_FAT empty or null), 2 invoiced.
// Visits to bill (FATTURA = 'S') dated in the period, of the employees whose current
// department is reparto when not 0, ordered by exam code and date; the exams form their
// groups in that order.
[[nodiscard]] bool CaricaVisiteFattura(int azienda, int reparto, int statoFatturazione, const QDate &da,
                                       const QDate &a, VisiteFattura &visite, QStringList &errori,
                                       core::Database *db = nullptr);
// Services dated in the period, under the service's description.
[[nodiscard]] bool CaricaServiziFattura(int azienda, int statoFatturazione, QList<ServizioFattura> &servizi,
                                        const QDate &da, const QDate &a, QStringList &errori,
                                        core::Database *db = nullptr);
// Inspections dated in the period, under "Sopralluogo del dd/mm/yyyy".
[[nodiscard]] bool CaricaSopralluoghiFattura(int azienda, int statoFatturazione, QList<SopralluogoFattura> &sopralluoghi,
                                             const QDate &da, const QDate &a, QStringList &errori,
                                             core::Database *db = nullptr);
// The company's vaccination price and VAT (0 and 0 without a row), and the vaccinations
// to bill (FATTUR = 'S') of the period: one line per employee and day, which carries the
// employee's other vaccinations of that day.
[[nodiscard]] bool CaricaVaccinazioniFattura(int azienda, int statoFatturazione,
                                             QList<TRecInfoVaccinazioniFattura> &vaccinazioni, const QDate &da,
                                             const QDate &a, core::Money &prezzo, int &iva, QStringList &errori,
                                             core::Database *db = nullptr);

// Running totals under the key's decimal text.
struct TotalePerChiave {
    QString chiave;
    core::Money importo;
};
void SommaPerChiave(QList<TotalePerChiave> &totali, int chiave, core::Money importo);

// The amount ("1250,50") in Italian words; the decimals after "/" in words or as written.
// A text that is not an amount gives an empty text.
QString NumeroInLettere(const QString &importo, bool decimaliInLettere);
// The words of 0 to 999 given as three digits ("000" is empty).
QString ConvertiTreCifre(const QString &treCifre);
// The amount in words with its cents: formatted with two decimals first.
QString NumeroInLettere(core::Money importo, bool decimaliInLettere);

// The company's billing contact, 0 when the company is not found; nothing, logged, with a
// message naming AZIENDE in `errore`, when it cannot be read.
[[nodiscard]] std::optional<int> GetReferenteAzienda(int azienda, core::Database *db, QString &errore);

// Items billed by an invoice.
struct ServizioFatturato {
    int codiceServizio = 0;
    QDate data;
};

// The three writes below commit nothing: each runs in a unit of work on the database,
// which joins the caller's, so that invoice row, details flag and marks go together.
// The invoice row, unpaid, to the company's billing contact.
[[nodiscard]] bool InserisciFattura(int azienda, int anno, const QString &numero, core::Money importo,
                                    const QDate &dataFattura, QStringList &errori, core::Database *db = nullptr);
// Marks the invoice as one that lists its details.
[[nodiscard]] bool ImpostaDettagliFattura(int anno, const QString &numero, QStringList &errori,
                                          core::Database *db = nullptr);
// Writes number and year into every billed item; a failed item is listed and the others
// still run, the result is then false (and the caller's unit of work fails).
[[nodiscard]] bool MarcaElementiFatturati(int azienda, int anno, const QString &numero, QStringList &errori,
                                          const QList<QDate> &sopralluoghi, const QList<ServizioFatturato> &servizi,
                                          const QList<VaccinazioneFatturata> &vaccinazioni,
                                          const QList<int> &visite, core::Database *db = nullptr);

inline const QString MessaggioNumeroFatturaNonValido = u"Numero fattura non valido."_qs;

// The number and year typed for an invoice, as the unique key compares them: the number
// without blanks and leading zeros ("007" is "7"). False when either is empty or no
// positive integer.
[[nodiscard]] bool NormalizzaNumeroFattura(const QString &numero, const QString &anno, QString &numeroNormalizzato,
                                           int &annoNumero);
// "Attenzione!!! Problemi riscontrati: \r\nEsistono già fatture con questo numero ed anno
// per l'azienda : " and the name.
QString MessaggioFatturaEsistente(const QString &azienda);
// The name of the company of an invoice with this number and year, of any company, in
// `azienda`; a null text when there is none. False, listed, when the lookup fails.
[[nodiscard]] bool CercaFatturaConNumero(const QString &numero, int anno, QString &azienda, QStringList &errori,
                                         core::Database *db = nullptr);

// A definitive invoice as its print made it: the document written, the total and the
// items it bills.
struct FatturaDaRegistrare {
    int azienda = 0;
    QString numero;
    int anno = 0;
    QDate data;
    core::Money importo;
    // The invoice document: registration runs only once it exists.
    QString documento;
    QList<QDate> sopralluoghi;
    QList<ServizioFatturato> servizi;
    QList<VaccinazioneFatturata> vaccinazioni;
    QList<int> visite;
};

// The items of `fattura` that its registration marks, from what the invoice billed: the
// visits by exam, the inspections' dates, the services and every vaccination of each
// vaccination line.
void ImpostaElementiFatturati(FatturaDaRegistrare &fattura, const QList<TRecInfoVisiteFattura> &visite,
                              const QList<SopralluogoFattura> &sopralluoghi, const QList<ServizioFattura> &servizi,
                              const QList<TRecInfoVaccinazioniFattura> &vaccinazioni);

// Registers a definitive invoice in one unit of work: the check that no company has an
// invoice of that number and year, the invoice row, the item marks, the details flag and
// the next invoice number of the practice settings (through `impostazioni` when given,
// which must be on the same database, so that it shows the new number). Another
// workstation registering the same number at the same moment waits for it and is then
// refused by the unique key like one that came later. False, with the message lines, when
// anything fails: nothing of it is then written.
[[nodiscard]] bool RegistraFattura(const FatturaDaRegistrare &fattura, QStringList &errori,
                                   core::Database *db = nullptr, records::TR_Personalizzazioni *impostazioni = nullptr);

// The next value of GEN_PROG_INVIO_FE, the transmission progressive of the definitive
// electronic invoices: never the same for two workstations, never given back (a failed
// print leaves a gap). Nothing, with the reason in `errore`, when it cannot be read.
[[nodiscard]] std::optional<qint64> ProssimoProgressivoInvio(QString &errore, core::Database *db = nullptr);
// A progressive as the file name carries it: n + 10 x 36^4 in base 36 (0-9, A-Z), five
// characters led by a letter ("A0001" for 1, "A0010" for 36, "B0000" for 1679616).
QString TestoProgressivoInvio(qint64 progressivo);

} // namespace vorkan::services::reports
