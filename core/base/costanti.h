#pragma once

#include <QString>

#include <array>
#include <span>

namespace vorkan::core {

// The line end of the texts and messages the system composes.
inline const QString kCrLf = u"\r\n"_qs;

// A periodicity of the deadline code table: its name, its length in days (30 a month
// below a year, 365 a year) and in months, and the months in words.
struct TPeriodicita {
    const char16_t *Descrizione;
    int Giorni;
    int Mesi;
    const char16_t *MesiInLettere;
};

// The 18 periodicity names, in their stored order.
extern const std::array<TPeriodicita, 18> ElencoPeriodicita;

// Employee states that end the employment (the start of the state's description).
extern const std::array<const char16_t *, 6> StatiDipendenteEsclusi;

// Operation names of the journal, indexed by TIP_OPE (0 has no text).
extern const std::array<const char16_t *, 29> TipiOperazioneGiornale;

// Letters of the slave log's operation (0 none, 1 insert, 2 update, 3 delete) and of
// the alignment outcome (0 none, 1 to 3).
extern const std::array<const char16_t *, 4> TipiOperazioneSlave;
extern const std::array<const char16_t *, 4> EsitiAllineamento;

// A key with its description.
struct TKeyValue {
    const char16_t *Chiave;
    const char16_t *Valore;
};

// Visit kinds, indexed by VISITE.TIP_VIS (0 not set).
extern const std::array<const char16_t *, 4> TipiVisita;

// Visit reasons of each kind, indexed by VISITE.TIP_PER within the visit's kind.
extern const std::array<const char16_t *, 2> MotiviVisitaPreventiva;
extern const std::array<const char16_t *, 10> MotiviVisitaPeriodica;
extern const std::array<const char16_t *, 8> MotiviVisitaStraordinaria;

// Fitness-judgement texts, indexed by the fitness code.
extern const std::array<const char16_t *, 12> TestiIdoneita;

// An audiometry environment: its text and the code the audiometry record stores.
struct TRec_AmbienteAudiometria {
    const char16_t *Descrizione;
    int Codice;
};
// The first row (code -1) stands for "not set".
extern const std::array<TRec_AmbienteAudiometria, 3> AmbientiAudiometria;

// E-mail options of the settings window, indexed by the stored value.
extern const std::array<const char16_t *, 3> TipiAutenticazioneEmail;
extern const std::array<const char16_t *, 5> VersioniSsl;

// Quote states: stored key and description.
extern const std::array<TKeyValue, 5> StatiPreventivo;

// Owner kinds of the last-document file: letter and the kind text the file carries.
extern const std::array<TKeyValue, 4> TipologieUltimoFile;

// The two lists of the print-order window.
extern const std::array<const char16_t *, 2> GruppiOrdineStampa;

// Tables copied per level when the portable copy comes back; the first of each list is
// the level's own table.
extern const std::array<const char16_t *, 2> TabelleStabilimento;
extern const std::array<const char16_t *, 6> TabelleReparto;
extern const std::array<const char16_t *, 6> TabelleDipendente;
extern const std::array<const char16_t *, 33> TabelleVisita;

// Deadline kinds of the deadline pick list (0 none).
extern const std::array<const char16_t *, 11> TipiScadenza;
// Statistics of the statistics pick list, from 0.
extern const std::array<const char16_t *, 13> TipiStatistica;

// A statutory risk: the code equals the row's index.
struct TRecRischiAll3B2009 {
    int Codice;
    const char16_t *Testo;
};
struct TRecRischiRsm89_99 {
    int Codice;
    const char16_t *Testo;
};
// Risks of the yearly communication; row 0 is (0, empty).
extern const std::array<TRecRischiAll3B2009, 27> RischiAllegato3B;
// San Marino risk list, each text led by its item number; row 0 is (0, empty).
extern const std::array<TRecRischiRsm89_99, 87> RischiRsm;
// The San Marino reference of a risk class (1 to 86): the whole entry with tutto, else its
// number before " - " with parteCodice, else its text after it with parteTesto; empty
// for no class.
QString GetRiferimentoRischioDR(int classe, bool parteCodice, bool parteTesto, bool tutto);

// A laboratory-request document: caption, Word template, and whether it is an exam profile.
struct TTipoDocMorvella {
    const char16_t *Descrizione;
    const char16_t *FileWord;
    bool ProfiloEsami;
};
extern const std::array<TTipoDocMorvella, 7> DocumentiRichiestaEsami;

// A quick-print report. Categorie has bit n set for document category n.
struct TRec_DocumentoVeloce {
    const char16_t *Descrizione;
    const char16_t *Testo2;
    const char16_t *FileReport;
    quint32 Categorie;
    int Quantita;
};
// Row 0 is empty.
extern const std::array<TRec_DocumentoVeloce, 25> StampeVeloci;

// Names of the code-table kinds as TABELLE.TABELLA stores them, indexed 1 to 79 (0 none).
extern const std::array<const char16_t *, 80> NomiTipiTabella;

} // namespace vorkan::core
