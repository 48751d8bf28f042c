#pragma once

#include "core/base/esito.h"
#include "core/db/comandosql.h"
#include "documents/composer/testirelazione.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace vorkan::core {
class Database;
}
namespace vorkan::documents {
class TDocumentoWord;
}

// The yearly health report of a company as data: the period, the heading and signer, the
// headcounts and age bands, and for every chosen site, department and job role the
// visits, judgements, risks, seniority and diagnoses, with the company-wide summaries.
// Elabora collects it once; the tables and the document are written from it.
namespace vorkan::reports {

struct TDipendente {
    QString NomeDipendente;
};
struct TDipendenteDescrizioneAggiuntiva : TDipendente {
    QString DescrizioneAggiuntiva;
};
using TListaSoggettiDescrizioneAggiuntiva = QList<TDipendenteDescrizioneAggiuntiva>;
// Name and birth-date text ("dd/mm/yyyy", empty without one).
using TListaDipendenti = QList<TDipendenteDescrizioneAggiuntiva>;

struct TEsameRisultato {
    QString Esame;
    QString Risultato;
    int NumeroEsami = 0;
};
using TListaEsamiRisultati = QList<TEsameRisultato>;

struct TDiagnosiPrincipale {
    QString TestoDiagnosi;
    int NumeroDiagnosi = 0;
};
using TListaDiagnosiPrincipale = QList<TDiagnosiPrincipale>;

struct TIdoneita {
    QString TestoIdoneita;
    int NumeroIdoneita = 0;
};
using TListaIdoneita = QList<TIdoneita>;

struct TRischioMansione {
    QString nome;
    int codice = 0;
};

// The fitness classes by their judgement code (ConvertiTestoIdoneita).
enum ClasseIdoneita : int {
    Idoneo = 1,
    IdoneoPrescrizioni = 2,
    IdoneoLimitazioni = 3,
    NonIdoneo = 4,
    NonIdoneoTemporaneo = 5,
    ParzialmentePermanente = 8,
    ParzialmenteTemporaneo = 9,
    IdoneoPrescrizioniLimitazioni = 10,
    IdoneitaSospesa = 11,
};

struct TMansione {
    int COD_MAN = 0;
    QString NomeMansione;
    QString DescrizioneMansione;
    int AnzianitaMediaAttivi = 0; // days
    int AnzianitaMediaVisitati = 0;
    QList<TRischioMansione> RischiMansione;
    TListaDipendenti ElencoAttivi;
    TListaDipendenti ElencoVisitati;
    TListaSoggettiDescrizioneAggiuntiva Idonei, IdoneiParzPerm, IdoneiParzTemp, IdoneiPrescrizioni, IdoneiLimitazioni,
        IdoneiPrescrLimit, NonIdonei, NonIdoneiTemp, IdoneitaSospese;
    TListaDiagnosiPrincipale Diagnosi;
    // The list of the class's code; nullptr for a code of no class.
    TListaSoggettiDescrizioneAggiuntiva *ListaClasse(int codice);
    const TListaSoggettiDescrizioneAggiuntiva *ListaClasse(int codice) const
    {
        return const_cast<TMansione *>(this)->ListaClasse(codice);
    }
};
using TListaMansioni = QList<TMansione>;

struct TReparto {
    int COD_REP = 0;
    QString NomeReparto;
    TListaMansioni Mansioni;
    TListaEsamiRisultati EsamiReparto;
};
using TListaReparti = QList<TReparto>;

struct TStabilimento {
    QString NomeStabilimento;
    QString IndirizzoStabilimento;
    QString ComuneStabilimento;
    TListaReparti Reparti;
};
using TListaStabilimenti = QList<TStabilimento>;

struct TIdoneitaComplessive {
    int NumeroIdonei = 0;
    TListaIdoneita Prescrizioni, Limitazioni, PrescrizioniLimitazioni, NonIdoneiPermanenti, NonIdoneiTemporanei, Sospese,
        ParzialmentePermanenti, ParzialmenteTemporanei;
    // The list of the class's code; nullptr for "fit" and for a code of no class.
    TListaIdoneita *ListaClasse(int codice);
};

struct TInfoMonBio {
    double SommaValori = 0;
    int NumeroValori = 0;
    double ValoreMinimo = 99999;
    double ValoreMassimo = 0;
    QStringList ValoriRilevati;
};
struct VoceMonitoraggioBiologico {
    QString esame; // the exam's description
    TInfoMonBio info;
};

using documents::TListaVaccinazioni;
using documents::TVaccinazione;

class TRelazioneSanitaria
{
public:
    // An empty report; the biological-monitoring exams are read by Elabora.
    explicit TRelazioneSanitaria(core::Database *db = nullptr);

    // Collects the company's report for the sites given (all the company's when
    // tuttiStabilimenti). A year other than 0 without dates is that calendar year, else the
    // dates as given. A company that does not exist is "Azienda non trovata in archivio.";
    // a failed read is the Esito. A doctor user counts only the visits he sees.
    [[nodiscard]] core::Esito Elabora(int codiceAzienda, const QList<int> &stabilimenti, int anno, const QDate &inizio,
                                      const QDate &fine, bool tuttiStabilimenti, bool avanzamento);
    // The sites, departments and job roles and the company summaries (the last step of
    // Elabora).
    [[nodiscard]] core::Esito ElaboraAccertamentiSanitari(int codiceAzienda, const QList<int> &stabilimenti,
                                                          const QDate &inizio, const QDate &fine,
                                                          bool tuttiStabilimenti, bool avanzamento);

    // Writes the report on a copy of the DOCX template: the document at destinazione
    // (formato 1) or its PDF, the destination with the extension ".PDF" (formato 2), which
    // is then opened. The fill goes through a private copy that is removed; on an error
    // nothing is left at the destination and nothing is opened.
    [[nodiscard]] core::Esito GeneraDocumento(const QString &modello, const QString &destinazione, int formato) const;
    // The tables of the report at the bookmark "accertamentiSanitari"; nothing without it.
    [[nodiscard]] core::Esito ScriviAccertamentiSanitari(documents::TDocumentoWord &doc) const;

    // Median and sample standard deviation of value texts ("." read as the decimal
    // comma); -1 with fewer than two values or a value that is not a number.
    static double CalcolaMediana(const QStringList &valori);
    static double CalcolaDeviazioneStandard(const QStringList &valori);

    // The options: dati_generali_azienda and the others, false without a stored row.
    bool DatiGeneraliAzienda = false;
    bool AnzianitaMediaLavorativa = false;
    bool NominativiDipendentiIdoneiNonIdonei = false;
    bool Rischi = false;
    bool RepartoLicenziati = false;
    bool InfortuniMalproAssenze = false;
    bool NominativiDipendentiAttivi = false;
    bool StampaVaccinazioni = false;
    bool NonStampareRepartiMansioni = false;

    // Female up to 45 fit, female over 45 fit, male up to 45 fit, male over 45 fit, then
    // the same four for the fit with prescriptions or limitations.
    std::array<int, 8> IdoneitaPerSessoEta{};
    QString NomeAzienda;
    QString IndirizzoAzienda;
    QString StabilimentoAzienda;
    QString AttivitaAzienda;
    int AnnoRelazione = 0;
    QDate DaData;
    QDate AData;
    QString NomeDottore;
    QString Specializzazione;
    QString SecondaRiga;
    QString Firma;
    QString NomeMedicoAzienda;
    QString Introduzione;
    // {males, females}; an unknown sex counts as male.
    std::array<int, 2> Attivi{};
    std::array<int, 2> AttiviSoggetti{};
    std::array<int, 2> AttiviNonSoggetti{};
    std::array<int, 2> Visitati{};
    // Under 16 (a missing birth date too), 16-17, 18-19, then by decade to 80 and over.
    std::array<int, 10> FasceEtaMaschi{};
    std::array<int, 10> FasceEtaFemmine{};
    TListaStabilimenti Stabilimenti;
    QString ComunicazioniAzienda;
    QString CicloProduttivo;
    TListaVaccinazioni Vaccinazioni;
    TIdoneitaComplessive IdoneitaComplessive;
    TListaEsamiRisultati EsamiRisultati;
    TListaSoggettiDescrizioneAggiuntiva DipendentiPiuVisite;
    TListaSoggettiDescrizioneAggiuntiva DipendentiVisiteStraordinarie;
    TListaSoggettiDescrizioneAggiuntiva Infortuni;
    TListaSoggettiDescrizioneAggiuntiva MalattieProfessionali;
    // Missing birth dates; AvvisiAnzianita: missing hiring dates.
    QStringList Avvisi;
    QStringList AvvisiAnzianita;
    QList<VoceMonitoraggioBiologico> MonitoraggioBiologico;

    core::Database *db() const { return m_db; }

private:
    core::Database *m_db;
    // The doctor whose visits count (empty: every visit) and the condition on VISITE
    // that keeps only those.
    QString m_dottore;
    core::ComandoSql m_visiteVisibili;
};

// The number at the start of a result ("< 5", "7,2", "12.5 mg"); 0 when there is none.
double EstraiValoreNumerico(const QString &testo);
// The text before the first separator and the text after it.
std::pair<QString, QString> DividiInDue(const QString &testo, QChar separatore);

} // namespace vorkan::reports
