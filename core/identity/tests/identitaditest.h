#pragma once

// The tables the users, lookups and switches read, reduced to the columns they use,
// and an installation whose settings file holds owner data, options and texts.

#include "core/files/tests/installazionediprova.h"

#include <QList>
#include <QString>

#include <utility>

namespace vorkan::test {

// UTENTI as the base schema has it: no NOM_DOT, no PSW_HASH.
inline const QString kSchemaUtentiBase = uR"SQL(
CREATE TABLE UTENTI (NOM_UTE VARCHAR(10) NOT NULL PRIMARY KEY, PSW_UTE VARCHAR(16), AMM_UTE VARCHAR(1),
  MOD_PSW DATE, GG_PSW INTEGER, ATTIVO VARCHAR(1));
)SQL"_qs;

// UTENTI after the upgrade and the start-up schema step.
inline const QString kSchemaUtenti = kSchemaUtentiBase + uR"SQL(
ALTER TABLE UTENTI ADD NOM_DOT VARCHAR(100);
ALTER TABLE UTENTI ADD PSW_HASH VARCHAR(200);
)SQL"_qs;

inline const QString kSchemaPratica = uR"SQL(
CREATE TABLE DOTTORI (NOM_DOT VARCHAR(60) NOT NULL PRIMARY KEY);
CREATE TABLE ENTI (COD_ENT INTEGER NOT NULL PRIMARY KEY, DES_ENT VARCHAR(60), EMAIL_ENT VARCHAR(60));
CREATE TABLE AZIENDE (COD_AZI INTEGER NOT NULL PRIMARY KEY, NOM_AZI VARCHAR(60), EMAIL VARCHAR(60), COD_ASL INTEGER,
  MED_LAV VARCHAR(60), MED_LA2 VARCHAR(60), MED_LA3 VARCHAR(60), MED_LA4 VARCHAR(60), MED_LA5 VARCHAR(60));
CREATE TABLE AZ_STABILIMENTI (COD_AZI INTEGER NOT NULL, COD_STA INTEGER NOT NULL, DES_STA VARCHAR(60));
CREATE TABLE REPARTI (COD_AZI INTEGER NOT NULL, COD_REP INTEGER NOT NULL, DES_REP VARCHAR(60));
CREATE TABLE DIPENDENTI (COD_DIP INTEGER NOT NULL PRIMARY KEY, COD_AZI INTEGER, NOM_DIP VARCHAR(80), SESSO INTEGER);
CREATE TABLE DIP_PRG_SRV_SAN (COD_DIP INTEGER NOT NULL, COD_ESA INTEGER NOT NULL, COD_SCA INTEGER NOT NULL,
  COD_AZI INTEGER NOT NULL);
CREATE TABLE VISITE (COD_VIS INTEGER NOT NULL PRIMARY KEY, COD_AZI INTEGER, COD_DIP INTEGER);
CREATE TABLE PROVINCE (COD_PRV INTEGER NOT NULL PRIMARY KEY, SIGLA VARCHAR(2));
CREATE TABLE COMUNI (COD_COM INTEGER NOT NULL PRIMARY KEY, COD_PRV INTEGER, DESCRIZ VARCHAR(60), CAP VARCHAR(5),
  COD_IST VARCHAR(6), COD_BEL VARCHAR(4));
CREATE TABLE NAZIONI (COD_NAZ INTEGER NOT NULL PRIMARY KEY, DESCRIZ VARCHAR(60), COD_BEL VARCHAR(4));
)SQL"_qs;

inline const QString kSchemaPersonalizzazioni = uR"SQL(
CREATE TABLE PERSONALIZZAZIONI (OFFLINE VARCHAR(1), TIT_SOPR VARCHAR(100), TIT_PRO_SAN VARCHAR(100),
  STM_SPIRO_PROTOTIPO VARCHAR(1), IS_RSM VARCHAR(1));
)SQL"_qs;

// What the settings file of a test installation holds besides Database and Root.
struct Installazione {
    QList<std::pair<QString, QString>> titolare; // children of Titolare
    QList<std::pair<QString, QString>> opzioni;  // children of Opzioni
    QList<std::pair<QString, QString>> confronti; // children of Confronti
};

inline QString Elemento(const QString &nome, const QList<std::pair<QString, QString>> &figli)
{
    QString xml = u'<' + nome + u'>';
    for (const auto &[n, v] : figli)
        xml += u'<' + n + u'>' + v.toHtmlEscaped() + u"</"_qs + n + u'>';
    return xml + u"</"_qs + nome + u'>';
}

inline void ScriviInstallazione(const InstallazioneDiProva &inst, const Installazione &dati)
{
    inst.ImpostaRoot(inst.Cartella(), {},
                     Elemento(u"Titolare"_qs, dati.titolare) + Elemento(u"Opzioni"_qs, dati.opzioni)
                         + Elemento(u"Confronti"_qs, dati.confronti));
}

} // namespace vorkan::test
