#pragma once

#include <QString>

// Texts of a visit: its kind and reason, the fitness judgement and the AUDIT answers.
namespace vorkan::core {

// "Preventiva", "Periodica", "Straordinaria" for kinds 1 to 3; empty otherwise.
QString GetDescrizioneTipoVisita(int tipo);
// The kind 0 to 3 of the text (0 when not listed).
int ConvertiDescrizioneTipoVisita(const QString &testo);
// The reason text of a visit, with its joining prefix (" " or " per "), the free text
// after " : ", and the long return-to-work reason abbreviated on request.
QString GetDescrizioneMotivoVisita(int tipo, int motivo, const QString &testoLibero, bool abbrevia);
// The kind followed by the reason text; optionally within parentheses.
QString GetDescrizioneVisita(int tipo, int motivo, const QString &testoLibero, bool abbrevia, bool parentesi);
// The row of the text in the kind's reason list (0 when not listed).
int ConvertiMotivoVisitaPreventiva(const QString &testo);
int ConvertiMotivoVisitaPeriodica(const QString &testo);
int ConvertiMotivoVisitaStraordinaria(const QString &testo);

// The fitness code 0 to 11 that a free fitness text stands for.
int ConvertiTestoIdoneita(const QString &testo);
// The standard fitness text of that code, in the plural, feminine and upper-case forms asked.
QString FormattaIdoneita(const QString &testo, bool maiuscolo, bool femminile, bool plurale);
// The night-work fitness of IDO_LVN: 1 "Idoneo al lavoro notturno", 2 "Non Idoneo al
// lavoro notturno", any other code empty (GetDescrizioneIdoLvn's texts).
QString TestoIdoneitaLavoroNotturno(int codice);

// AUDIT questionnaire items. Each stores its answer number; InCodice keeps a listed
// answer (else 0), Codice reads a stored value back (0 when not listed).
#define VORKAN_VOCE_AUDIT(X)                                                                                           \
    int Converti##X##InCodice(int codice);                                                                             \
    int ConvertiCodice##X(int memorizzato);                                                                            \
    QString GetDescrizione##X(int codice);                                                                             \
    int CalcolaPunteggio##X(int codice);

VORKAN_VOCE_AUDIT(FrqCon)
VORKAN_VOCE_AUDIT(FrqGio)
VORKAN_VOCE_AUDIT(FrqSei)
VORKAN_VOCE_AUDIT(FrqNonSme)
VORKAN_VOCE_AUDIT(FrqNonNor)
VORKAN_VOCE_AUDIT(FrqBerMat)
VORKAN_VOCE_AUDIT(FrqSenCol)
VORKAN_VOCE_AUDIT(FrqNonRic)
VORKAN_VOCE_AUDIT(FatMal)
VORKAN_VOCE_AUDIT(SugSmt)
VORKAN_VOCE_AUDIT(LivGam)
// The five clinical signs (ARR_CON, VAS_CUT, TRE_MAN, TRE_LIN, EPATOME).
VORKAN_VOCE_AUDIT(SegnoClinico)

#undef VORKAN_VOCE_AUDIT

} // namespace vorkan::core
