#pragma once

// The employee and visit tests run on a copy of the template database with a few
// code-table entries and two companies of their own.

#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QStringList>

#include <memory>

namespace vorkan::test {

// The filter of one visit of one company, as the sub-record lists load and delete by it.
inline core::TFiltroVisita PerVisita(int codice, int azienda)
{
    core::TFiltroVisita f;
    f.SetCodice(codice);
    f.SetCOD_AZI(azienda);
    return f;
}

// An element's children as name=text, in order.
inline QStringList Figli(const pugi::xml_node &nodo)
{
    QStringList figli;
    for (const pugi::xml_node f : nodo.children())
        figli << QString::fromUtf8(f.name()) + u'=' + QString::fromUtf8(f.child_value());
    return figli;
}

// Code-table entries: ID, kind, code, description (and the flags of the exams). IDs are
// far above those of the template; the kinds the template already fills (units, fitness)
// take codes it leaves free.
inline const QString kVociDiTest = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'SESSO', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9003, 'SESSO', 3, 'NON INDICATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9010, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9011, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9012, 'STATO DEL DIPENDENTE', 3, 'SOSPESO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9013, 'STATO DEL DIPENDENTE', 4, 'PENSIONATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9014, 'STATO DEL DIPENDENTE', 5, 'EX DIMESSO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, TITMUS, ALL3B_TEST_ALCOL)
  VALUES (9020, 'ESAMI', 1, 'VISITA MEDICA', 'S', 'N', 'N', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, TITMUS, ALL3B_TEST_ALCOL)
  VALUES (9021, 'ESAMI', 2, 'AUDIOMETRIA', 'S', 'S', 'S', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9022, 'ESAMI', 3, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9030, 'RISCHI DIPENDENTE', 7, 'Rumore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9031, 'RISCHI DIPENDENTE', 8, 'Piombo', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9032, 'UNITA MISURA RISCHI', 4, 'dB(A)', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9033, 'UNITA MISURA TEMPO', 3, 'ORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9040, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9041, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9042, 'MANSIONI', 2, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9043, 'VACCINAZIONI', 1, 'ANTITETANICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9044, 'IDONEITA'' DIPENDENTE', 4, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9045, 'RISULTATI', 1, 'NELLA NORMA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9046, 'GRAVIDANZE', 2, 'DUE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9047, 'SERVIZIO MILITARE', 1, 'ASSOLTO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9048, 'FUMATORE', 1, 'NON FUMATORE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra Srl');
)SQL"_qs;

// The company, employee and visit the record tests write, and a text longer than any column
// (bounded setters cut it to the width they write).
inline constexpr int kAzienda = 1;
inline constexpr int kDipendente = 41;
inline constexpr int kVisita = 51;
inline const QString kLungo = QString(300, u'x');

// Codes of the entries above.
inline constexpr int kEsameVisitaMedica = 1;
inline constexpr int kEsameAudiometria = 2;
inline constexpr int kEsameSpirometria = 3;
inline constexpr int kUnitaDecibel = 4;
inline constexpr int kUnitaOre = 3;
inline constexpr int kIdoneo = 4;

// An employee of company 1 with every column set but the birth and leaving dates.
inline void RiempiDipendente(records::TR_Dipendente &d)
{
    d.SetNOM_DIP(u"D'Angelo Maria"_qs);
    d.SetCOGNOME(u"D'Angelo"_qs);
    d.SetNOME(u"Maria"_qs);
    d.SetCOD_REP(4);
    d.SetSESSO(2);
    d.SetCOM_NAS(u"Cagliari"_qs);
    d.SetPRO_NAS(u"CA"_qs);
    d.SetCOD_FIS(u"DNGMRA80A41B354X"_qs);
    d.SetRAZZA(3);
    d.SetSTATO(1);
    d.SetDAT_ASS(QDate(2015, 3, 2));
    d.SetASS_INV(true);
    d.SetNOT_DIP(u"riga uno\r\nriga due è"_qs);
    d.SetSER_MIL(1);
    d.SetSOR_SAN(false);
    d.SetNAZIONALITA(u"ITALIANA"_qs);
    d.SetDA_RIVIS(true);
    d.SetDAT_SCAD_1V(QDate(2015, 4, 1));
    d.SetDAT_COC(QDate(2016, 1, 31));
    d.SetCON_PRI(true);
    d.SetCOD_AZI(1);
}

// A medical visit of employee 1 of company 1 with every column set but DAT_EXP (NOT_IDO
// too, which the record never writes).
inline void RiempiVisita(records::TR_Visita &v)
{
    v.SetCOD_AZI(1);
    v.SetCOD_DIP(1);
    v.SetCOD_ESA(kEsameVisitaMedica);
    v.SetCOD_MAN(1);
    v.SetCOD_MA1(2);
    v.SetDAT_VIS(QDate(2023, 6, 15));
    v.SetCOD_SCA(1);
    v.SetCOD_RIS(1);
    v.SetCOD_ESI(4);
    v.SetVAL_RIS(u"nella norma"_qs);
    v.SetNOTE(u"note\r\ndella visita"_qs);
    v.SetIDONEIT(1);
    v.SetNOT_IDO(u"mai scritta"_qs);
    v.SetNOT_IDO_NEW(u"idoneo con prescrizioni: è così"_qs);
    v.SetPESO(80);
    v.SetFREQUENZA(70);
    v.SetPRESS_MIN(80);
    v.SetPRESS_MAX(120);
    v.SetPAT_ATT(u"nessuna"_qs);
    v.SetTIP_VIS(2);
    v.SetTIP_PER(1);
    v.SetMOT_PER(u"periodica"_qs);
    v.SetVAL_CON(u"valutazioni"_qs);
    v.SetDAT_TID(QDate(2023, 6, 16));
    v.SetTIP_TID(u"brevi manu"_qs);
    v.SetANA_INT(u"intercorrente"_qs);
    v.SetCON_ESP(true);
    v.SetNOT_COE(u"esposizione"_qs);
    v.SetGG_IDO(30);
    v.SetESP_PRE(true);
    v.SetIDO_LVN(2);
    v.SetFATTURA(false);
    v.SetDAT_ESP_IDO(QDate(2023, 6, 15));
    v.SetDAT_TI_DIP(QDate(2023, 6, 17));
    v.SetTIP_TI_DIP(u"e-mail"_qs);
    v.SetORA_VIS(u"09:30"_qs);
    v.SetDAT_SCAD(QDate(2024, 6, 14));
    v.SetNO_SCAD(true);
    v.SetIS_ALTE(true);
    v.SetNO_AL3B(true);
    v.SetNUM_FAT(u"12/A"_qs);
    v.SetANN_FAT(2023);
    v.SetFIRMA(u"Dott. Pinna"_qs);
    v.SetDAT_SCA_FORCED(QDate(2024, 1, 31));
    v.SetAPE_CHI(1);
    v.SetDES_MAC(u"riaperta"_qs);
}

class DipendentiVisiteTest : public ProvaSuArchivio
{
protected:
    // A department's delete takes its employees, as at program start.
    DipendentiVisiteTest()
    {
        t.Esegui(kVociDiTest);
        records::RegistraEliminazioneDipendentiReparto(&m_eliminazioneDipendenti);
    }
    ~DipendentiVisiteTest() override { records::RegistraEliminazioneDipendentiReparto(nullptr); }
    records::EliminazioneDipendentiRepartoRecord m_eliminazioneDipendenti;

    // The one employee with that code, loaded.
    std::unique_ptr<records::TRL_Dipendente> CaricaDipendente(int codice)
    {
        auto lista = std::make_unique<records::TRL_Dipendente>(db());
        core::TFiltroDipendente f;
        f.SetCodice(codice);
        EXPECT_TRUE(lista->Carica(f, {}, true)) << codice << " " << lista->GetUltimoErrore().toStdString();
        return lista;
    }

    // The practice setting of the portable copy.
    void ImpostaOffline(bool offline)
    {
        t.Esegui(offline ? u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S';"_qs
                         : u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'N';"_qs);
    }
};

} // namespace vorkan::test
