#pragma once

// Small record classes of the journaled tables and a few table shapes, on a schema
// made for the record-layer tests.

#include "core/base/date.h"
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/db/nomi.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace vorkan::test {

// Records what the database layer logs (category vorkan.db) while alive; other
// messages go on to the handler before it.
class RegistroDiTest
{
public:
    RegistroDiTest()
        : m_precedente(qInstallMessageHandler(&gestore))
    {
        s_attivo = this;
    }
    ~RegistroDiTest()
    {
        s_attivo = nullptr;
        qInstallMessageHandler(m_precedente);
    }
    RegistroDiTest(const RegistroDiTest &) = delete;
    RegistroDiTest &operator=(const RegistroDiTest &) = delete;

    const QStringList &Righe() const { return m_righe; }
    bool Contiene(const QString &testo) const
    {
        return std::any_of(m_righe.begin(), m_righe.end(), [&](const QString &r) { return r.contains(testo); });
    }

private:
    static void gestore(QtMsgType tipo, const QMessageLogContext &contesto, const QString &messaggio)
    {
        RegistroDiTest *r = s_attivo;
        if (r && contesto.category && qstrcmp(contesto.category, "vorkan.db") == 0)
            r->m_righe.append(messaggio);
        else if (r && r->m_precedente)
            r->m_precedente(tipo, contesto, messaggio);
    }

    inline static RegistroDiTest *s_attivo = nullptr;
    QtMessageHandler m_precedente;
    QStringList m_righe;
};

inline const QString kSchemaRecord = uR"SQL(
CREATE GENERATOR GEN_AZIENDA;
CREATE TABLE AZIENDE (COD_AZI INTEGER NOT NULL PRIMARY KEY, NOM_AZI VARCHAR(60), IMPORTO NUMERIC(15,2), DAT_CON DATE);
SET TERM ^ ;
CREATE TRIGGER AZIENDE_BI FOR AZIENDE BEFORE INSERT AS
BEGIN
  IF (NEW.COD_AZI IS NULL OR NEW.COD_AZI = 0) THEN NEW.COD_AZI = GEN_ID(GEN_AZIENDA, 1);
END^
SET TERM ; ^
CREATE GENERATOR GEN_REPARTO;
CREATE TABLE REPARTI (COD_REP INTEGER NOT NULL PRIMARY KEY, COD_AZI INTEGER, DES_REP VARCHAR(60));
SET TERM ^ ;
CREATE TRIGGER REPARTI_BI FOR REPARTI BEFORE INSERT AS
BEGIN
  IF (NEW.COD_REP IS NULL OR NEW.COD_REP = 0) THEN NEW.COD_REP = GEN_ID(GEN_REPARTO, 1);
END^
SET TERM ; ^
CREATE GENERATOR GEN_DIPENDENTE;
CREATE TABLE DIPENDENTI (COD_DIP INTEGER NOT NULL PRIMARY KEY, COD_AZI INTEGER, NOM_DIP VARCHAR(60), DAT_NAS DATE);
SET TERM ^ ;
CREATE TRIGGER DIPENDENTI_BI FOR DIPENDENTI BEFORE INSERT AS
BEGIN
  IF (NEW.COD_DIP IS NULL OR NEW.COD_DIP = 0) THEN NEW.COD_DIP = GEN_ID(GEN_DIPENDENTE, 1);
END^
SET TERM ; ^
CREATE GENERATOR GEN_VISITA;
CREATE TABLE VISITE (COD_VIS INTEGER NOT NULL PRIMARY KEY, COD_AZI INTEGER, COD_DIP INTEGER, COD_ESA INTEGER, DAT_VIS DATE);
SET TERM ^ ;
CREATE TRIGGER VISITE_BI FOR VISITE BEFORE INSERT AS
BEGIN
  IF (NEW.COD_VIS IS NULL OR NEW.COD_VIS = 0) THEN NEW.COD_VIS = GEN_ID(GEN_VISITA, 1);
END^
SET TERM ; ^
CREATE TABLE TABELLE (ID INTEGER NOT NULL, TABELLA VARCHAR(20), CODICE INTEGER, DESCRIZ VARCHAR(255), VISIBILE VARCHAR(1));
CREATE TABLE RUBRICA (COD_RUB INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), PESO NUMERIC(9,2), ALTEZZA DOUBLE PRECISION, ORA VARCHAR(12));
CREATE TABLE REP_MANSIONI (COD_REP INTEGER NOT NULL, COD_MAN INTEGER NOT NULL, NOTE VARCHAR(40), PRIMARY KEY (COD_REP, COD_MAN));
CREATE TABLE PERSONALIZZAZIONI (TITOLO VARCHAR(40), CONTATORE INTEGER);
CREATE TABLE GIORNALE (NOM_UTE VARCHAR(10) NOT NULL, DAT_OPE DATE NOT NULL, ORA_OPE CHAR(12) NOT NULL, TIP_OPE INTEGER NOT NULL,
  DES_OPE VARCHAR(255) NOT NULL, PC_OPE VARCHAR(50) NOT NULL, DETAIL BLOB SUB_TYPE 1, PRIMARY KEY (NOM_UTE, DAT_OPE, ORA_OPE));
CREATE TABLE OPE_SLAVE (NOME_TABELLA VARCHAR(20) NOT NULL, KEY_SLAVE INTEGER NOT NULL, DT_OPER DATE NOT NULL, ORA_OPE CHAR(12) NOT NULL,
  TIP_OPE CHAR(1) NOT NULL, NOTE VARCHAR(255) NOT NULL, PC_SLAVE VARCHAR(50) NOT NULL, KEY_SERVER INTEGER, DT_ALLINEA DATE,
  ORA_ALLINEA CHAR(12), ESITO_ALLINEA CHAR(1), NOTE_ALLINEA VARCHAR(255));
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'ESAMI', 7, 'VISITA MEDICA', 'S');
)SQL"_qs;

// A company: generator-numbered, journaled with codes 1 to 3.
class TR_AziendaProva : public core::TMyRecord
{
public:
    explicit TR_AziendaProva(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"AZIENDE"_qs);
        SetGeneratore(u"GEN_AZIENDA"_qs);
        ImpostaChiave(u"COD_AZI"_qs, qint64(0));
    }
    void RiempiValori(bool mantieni) override
    {
        PulisciValori();
        AggiungiValore(u"COD_AZI"_qs, ValoreChiavePerStato(COD_AZI, mantieni));
        AggiungiValore(u"NOM_AZI"_qs, NOM_AZI);
        AggiungiValore(u"IMPORTO"_qs, IMPORTO);
        AggiungiValore(u"DAT_CON"_qs, DAT_CON);
    }
    void LeggiRiga(const core::Riga &r)
    {
        COD_AZI = r.Intero(u"COD_AZI"_qs);
        NOM_AZI = r.Testo(u"NOM_AZI"_qs);
        IMPORTO = r.Importo(u"IMPORTO"_qs);
        DAT_CON = r.Data(u"DAT_CON"_qs);
        ImpostaChiave(u"COD_AZI"_qs, COD_AZI);
    }
    qint64 COD_AZI = 0;
    QString NOM_AZI;
    core::Money IMPORTO;
    QDate DAT_CON;

protected:
    void ImpostaChiaveGenerata(qint64 chiave) override { COD_AZI = chiave; }
    bool DatiGiornale(core::OperazioneGiornale &codice, QString &descrizione) override
    {
        codice = core::OperazioneGiornale::InserimentoAzienda;
        descrizione = NOM_AZI;
        return true;
    }
    std::optional<QString> NotaOperazioneSlave() override { return NOM_AZI; }
};

// A department: its journal text carries the company's name.
class TR_RepartoProva : public core::TMyRecord
{
public:
    explicit TR_RepartoProva(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"REPARTI"_qs);
        SetGeneratore(u"GEN_REPARTO"_qs);
        ImpostaChiave(u"COD_REP"_qs, qint64(0));
    }
    void RiempiValori(bool mantieni) override
    {
        PulisciValori();
        AggiungiValore(u"COD_REP"_qs, ValoreChiavePerStato(COD_REP, mantieni));
        AggiungiValore(u"COD_AZI"_qs, COD_AZI);
        AggiungiValore(u"DES_REP"_qs, DES_REP);
    }
    qint64 COD_REP = 0;
    qint64 COD_AZI = 0;
    QString DES_REP;

protected:
    void ImpostaChiaveGenerata(qint64 chiave) override { COD_REP = chiave; }
    bool DatiGiornale(core::OperazioneGiornale &codice, QString &descrizione) override
    {
        codice = core::OperazioneGiornale::InserimentoReparto;
        descrizione = DES_REP + u" - "_qs + core::GetNomeAzienda(COD_AZI, GetDatabase());
        return true;
    }
    std::optional<QString> NotaOperazioneSlave() override { return DES_REP; }
};

class TR_DipendenteProva : public core::TMyRecord
{
public:
    explicit TR_DipendenteProva(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"DIPENDENTI"_qs);
        SetGeneratore(u"GEN_DIPENDENTE"_qs);
        // Two key lines, as the practice's employees have: the generator numbers the first.
        ImpostaChiave(u"COD_DIP"_qs, qint64(0));
        ImpostaChiave(u"COD_AZI"_qs, qint64(0));
    }
    void RiempiValori(bool mantieni) override
    {
        PulisciValori();
        AggiungiValore(u"COD_DIP"_qs, ValoreChiavePerStato(COD_DIP, mantieni));
        AggiungiValore(u"COD_AZI"_qs, COD_AZI);
        AggiungiValore(u"NOM_DIP"_qs, NOM_DIP);
        AggiungiValore(u"DAT_NAS"_qs, DAT_NAS);
    }
    qint64 COD_DIP = 0;
    qint64 COD_AZI = 0;
    QString NOM_DIP;
    QDate DAT_NAS;

protected:
    void ImpostaChiaveGenerata(qint64 chiave) override { COD_DIP = chiave; }
    bool DatiGiornale(core::OperazioneGiornale &codice, QString &descrizione) override
    {
        codice = core::OperazioneGiornale::InserimentoDipendente;
        descrizione = NOM_DIP;
        return true;
    }
    std::optional<QString> NotaOperazioneSlave() override { return NOM_DIP; }
};

// A visit: its text is the exam kind's description, " - ", the employee's name and birth date.
class TR_VisitaProva : public core::TMyRecord
{
public:
    explicit TR_VisitaProva(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"VISITE"_qs);
        SetGeneratore(u"GEN_VISITA"_qs);
        ImpostaChiave(u"COD_VIS"_qs, qint64(0));
    }
    void RiempiValori(bool mantieni) override
    {
        PulisciValori();
        AggiungiValore(u"COD_VIS"_qs, ValoreChiavePerStato(COD_VIS, mantieni));
        AggiungiValore(u"COD_AZI"_qs, COD_AZI);
        AggiungiValore(u"COD_DIP"_qs, COD_DIP);
        AggiungiValore(u"COD_ESA"_qs, COD_ESA);
        AggiungiValore(u"DAT_VIS"_qs, DAT_VIS);
    }
    qint64 COD_VIS = 0;
    qint64 COD_AZI = 0;
    qint64 COD_DIP = 0;
    qint64 COD_ESA = 0;
    QDate DAT_VIS;
    QString NotaExtra; // lengthens the slave note

protected:
    void ImpostaChiaveGenerata(qint64 chiave) override { COD_VIS = chiave; }
    QString testo()
    {
        core::ComandoSql c;
        c.Testo(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'ESAMI' AND CODICE = "_qs).Parametro(COD_ESA);
        const auto rs = GetDatabase()->Seleziona(c);
        const QString esame = rs.ContaRighe() ? rs.valore(0, 0).toString() : QString();
        return esame + u" - "_qs + core::GetNomeDipendenteDataNascita(COD_DIP, GetDatabase()) + NotaExtra;
    }
    bool DatiGiornale(core::OperazioneGiornale &codice, QString &descrizione) override
    {
        codice = core::OperazioneGiornale::InserimentoVisita;
        descrizione = testo();
        return true;
    }
    std::optional<QString> NotaOperazioneSlave() override { return testo(); }
};

// A table keyed by the highest key plus one.
class TR_RubricaProva : public core::TMyRecord
{
public:
    explicit TR_RubricaProva(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"RUBRICA"_qs);
        ImpostaChiave(u"COD_RUB"_qs, qint64(0));
    }
    void RiempiValori(bool mantieni) override
    {
        PulisciValori();
        AggiungiValore(u"COD_RUB"_qs, ValoreChiavePerStato(COD_RUB, mantieni));
        AggiungiValore(u"NOME"_qs, NOME);
        AggiungiValore(u"PESO"_qs, PESO);
        AggiungiValore(u"ALTEZZA"_qs, ALTEZZA);
        AggiungiValore(u"ORA"_qs, ORA);
    }
    void LeggiRiga(const core::Riga &r)
    {
        COD_RUB = r.Intero(u"COD_RUB"_qs);
        NOME = r.Testo(u"NOME"_qs);
        PESO = r.Importo(u"PESO"_qs);
        ALTEZZA = r.Reale(u"ALTEZZA"_qs);
        ORA = r.Testo(u"ORA"_qs);
        ImpostaChiave(u"COD_RUB"_qs, COD_RUB);
    }
    qint64 COD_RUB = 0;
    QString NOME;
    core::Money PESO;
    double ALTEZZA = 0;
    QString ORA;
};

class TRL_RubricaProva : public core::TMyRecordListOf<TR_RubricaProva>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    bool Carica(const core::ComandoSql &condizione, const QString &ordine, bool esattamenteUno)
    {
        return CaricaRecord<TR_RubricaProva>(GeneraSelect(u"RUBRICA"_qs, condizione, ordine), esattamenteUno);
    }
};

// A table with two key columns, set by the owner.
class TR_RepMansioneProva : public core::TMyRecord
{
public:
    explicit TR_RepMansioneProva(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"REP_MANSIONI"_qs);
        ImpostaChiave(u"COD_REP"_qs, qint64(0));
        ImpostaChiave(u"COD_MAN"_qs, qint64(0));
    }
    void RiempiValori(bool) override
    {
        PulisciValori();
        AggiungiValore(u"COD_REP"_qs, COD_REP);
        AggiungiValore(u"COD_MAN"_qs, COD_MAN);
        AggiungiValore(u"NOTE"_qs, NOTE);
    }
    qint64 COD_REP = 0;
    qint64 COD_MAN = 0;
    QString NOTE;
};

// The single-row settings shape: no key, an update rewrites the row.
class TR_PersonalizzazioniProva : public core::TMyRecord
{
public:
    explicit TR_PersonalizzazioniProva(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"PERSONALIZZAZIONI"_qs);
    }
    void RiempiValori(bool) override
    {
        PulisciValori();
        AggiungiValore(u"TITOLO"_qs, TITOLO);
        AggiungiValore(u"CONTATORE"_qs, CONTATORE);
    }
    QString TITOLO;
    qint64 CONTATORE = 0;
};

} // namespace vorkan::test
