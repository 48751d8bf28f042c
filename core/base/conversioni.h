#pragma once

#include <QString>

// Conversions between the code of an enumerated value (0 is "not set"), the text the
// database stores and the text windows and documents show. A stored text that is not
// listed reads as code 0; letter case counts.
namespace vorkan::core {

QString ConvertiTipoPersonaInCodice(int codice);
int ConvertiCodiceInTipoPersona(const QString &testo);
QString GetDescrizioneTipoPersona(int codice);

QString ConvertiTipoEnteInCodice(int codice);
int ConvertiCodiceInTipoEnte(const QString &testo);
QString GetDescrizioneTipoEnte(int codice);

QString ConvertiTipoNotaInCodice(int codice);
int ConvertiCodiceInTipoNota(const QString &testo);
QString GetDescrizioneTipoNota(int codice);

QString ConvertiObbligoVaccinaleInCodice(int codice);
int ConvertiCodiceInObbligoVaccinale(const QString &testo);
QString GetDescrizioneObbligoVaccinale(int codice);

QString ConvertiStatoPagamentoInCodice(int codice);
int ConvertiCodiceInStatoPagamento(const QString &testo);
QString GetDescrizioneStatoPagamento(int codice);

QString ConvertiTipoAttivitaInCodice(int codice);
int ConvertiCodiceInTipoAttivita(const QString &testo);
QString GetDescrizioneTipoAttivita(int codice);

QString ConvertiLatoNormopatologiaInCodice(int codice);
int ConvertiCodiceInLatoNormopatologia(const QString &testo);
QString GetDescrizioneLatoNormopatologia(int codice);

QString ConvertiVaccinazioneInCodice(int codice);
int ConvertiCodiceInVaccinazione(const QString &testo);
QString GetDescrizioneVaccinazione(int codice);

} // namespace vorkan::core
