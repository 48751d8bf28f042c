#pragma once

// What the medical record's tests add to the composer's archive (certificatoditest.h).

#include "core/base/codici.h"
#include "core/codes/tipitabella.h"

#include <QString>

#include <utility>

namespace vorkan::test {

// The employee's family doctor and domicile, the company's activity and hiring date, and
// three previous jobs of visit 120: one with a complete description, one with both dates
// and every item, one with a lower-case period and a risk text of 120 characters.
inline const QString kDatiCartella = uR"SQL(
UPDATE DIP_STORICO SET MED_CUR = 'Sanna Luigi', MED_COM = 'Oristano', MED_PRV = 'OR', MED_VIA = 'Via Cagliari 3',
  MED_TEL = '0783 111222', COM_DIP = 'Cabras', PRO_DIP = 'OR', IND_DIP = 'Via Mare 8', TELEFON = '333 1234567'
  WHERE COD_DIP = 50;
UPDATE DIPENDENTI SET DAT_ASS = '01/02/2024' WHERE COD_DIP = 50;
UPDATE VISITE SET ESP_PRE = 'S' WHERE COD_VIS = 120;
UPDATE AZIENDE SET ATT_ESE2 = 'Carpenteria metallica' WHERE COD_AZI = 7;
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES, DESCRIZ)
  VALUES (120, 7, '12/30/1899', '12/30/1899', '', 'Bar Centrale', 'barista', 'Barista stagionale dal 2019 al 2021');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, REPARTO, MAN_DES, CONTRATTO, RISCHI)
  VALUES (120, 7, '03/01/2022', '12/31/2023', '', 'Edil', 'Cantieri', 'manovale', 'Tempo determinato', 'Rumore');
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES, RISCHI)
  VALUES (120, 7, '01/01/2018', '12/30/1899', 'estate 2018', 'Campeggio Sole', 'animatrice', '%1');
)SQL"_qs.arg(QString(50, u'a') + QString(50, u'b') + QString(20, u'c'));

// The code-table entries the anamnesis prints (code 1 of each kind, 2 where two differ).
inline QString VociAnamnesiDiTest()
{
    using core::TipoTabella;
    const std::pair<TipoTabella, const char16_t *> voci[] = {
        {TipoTabella::Parto, u"Eutocico"},
        {TipoTabella::SviluppoPsicofisico, u"Regolare"},
        {TipoTabella::AttivitaFisica, u"Sedentaria"},
        {TipoTabella::Mangiatore, u"Onnivoro"},
        {TipoTabella::Digestione, u"Normale"},
        {TipoTabella::Caffe, u"Due tazzine"},
        {TipoTabella::Bevitore, u"Moderato"},
        {TipoTabella::Fumatore, u"Non fumatore"},
        {TipoTabella::AlvoRegolare, u"Regolare"},
        {TipoTabella::Diuresi, u"Normale"},
        {TipoTabella::Sonno, u"Regolare"},
        {TipoTabella::CondizioniGenerali, u"Buone"},
        {TipoTabella::StrutturaScheletrica, u"Normotipo"},
        {TipoTabella::GruppoSanguigno, u"A"},
        {TipoTabella::RH, u"Positivo"},
        {TipoTabella::UsoFarmaci, u"Occasionale"},
        {TipoTabella::Menarca, u"12 anni"},
        {TipoTabella::Menopausa, u"No"},
        {TipoTabella::Aborti, u"Nessuno"},
        {TipoTabella::Mestruazioni, u"Regolari"},
        {TipoTabella::Gravidanza, u"Una"},
        {TipoTabella::UsoContraccettivi, u"No"},
        {TipoTabella::Vaccinazione, u"Antitetanica"},
        {TipoTabella::Allergia, u"Pollini"},
        {TipoTabella::Stupefacente, u"Cannabis"},
    };
    QString sql;
    int id = 9300;
    for (const auto &[tipo, descrizione] : voci)
        sql +=
            u"UPDATE OR INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, '%2', 1, '%3', 'S') MATCHING (TABELLA, CODICE);\n"_qs
                .arg(id++)
                .arg(core::NomeTipoTabella(tipo).replace(u"'"_qs, u"''"_qs), QString::fromUtf16(descrizione));
    for (const auto &[tipo, descrizione] :
         {std::pair{TipoTabella::Vaccinazione, u"Epatite B"}, std::pair{TipoTabella::Allergia, u"Nichel"},
          std::pair{TipoTabella::Stupefacente, u"Cocaina"}})
        sql +=
            u"UPDATE OR INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, '%2', 2, '%3', 'S') MATCHING (TABELLA, CODICE);\n"_qs
                .arg(id++)
                .arg(core::NomeTipoTabella(tipo).replace(u"'"_qs, u"''"_qs), QString::fromUtf16(descrizione));
    return sql;
}

// Three more visits of the medical record. Visit 130 (01/04/2025) is Sara Pinna's
// preventive visit with every anamnesis item, two vaccinations (one by period, with blank
// notes), two allergens, two substances, four accidents (180 and 181 days before, one of
// 95 characters by period and year 0, one of the visit's year), a disease without a date,
// invalidity, the checklist (a two-line cardiovascular text, a two-line "Altro") and
// concurrent exposure. Visit 140 (20/05/2025) is the extraordinary visit of Paolo Melis, a
// man, with an anamnesis of no entries and no history. Visit 150 is of kind 4, visit 160
// of an employee who does not exist.
inline const QString kVisiteCartella = uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_AZI, COD_FIS)
  VALUES (60, 'Melis Paolo', 'Melis', 'Paolo', 4, 1, 'Oristano', 'OR', '07/21/1980', 7, 'MLSPLA80L21G113Y');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, TIP_LAV) VALUES (60, 7, '01/01/2020', 2, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, TIP_PER, COD_MAN, COD_SCA, IDONEIT, FIRMA,
                    PESO, FREQUENZA, PRESS_MIN, PRESS_MAX, NOTE, CON_ESP, NOT_COE, PAT_ATT)
  VALUES (130, 7, 50, 1, '04/01/2025', 1, 1, 2, 1, 10, 'Rossi Anna', 70, 72, 80, 120, 'Controllo a digiuno', 'S',
          'Part-time presso Bar Centrale', 'Nessuna');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, TIP_PER, COD_MAN, COD_SCA, IDONEIT, FIRMA,
                    ANA_INT, PESO)
  VALUES (140, 7, 60, 1, '05/20/2025', 3, 1, 2, 1, 10, 'Rossi Anna', 'Nessun evento intercorrente', 65);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, TIP_PER, COD_MAN, COD_SCA, IDONEIT, FIRMA)
  VALUES (150, 7, 50, 1, '05/21/2025', 4, 1, 1, 1, 10, 'Rossi Anna');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, TIP_PER, COD_MAN, COD_SCA, IDONEIT, FIRMA)
  VALUES (160, 7, 999, 1, '05/22/2025', 1, 1, 1, 1, 10, 'Rossi Anna');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, PARTO, SVI_PSI, ATT_FIS, FOR_MAN, CAFFE, BEVIT, FUMAT, ALV_REG, HOBBY,
                          GRUPPO, RH, AVIS, DIU_REG, SONNO, USO_FAR, MENAR, MENOP, ABORT_S, MESTR, GRAVI, ABORT_V, CONTR,
                          CON_GEN, STR_SCH, STATURA, UNI_ALC, FARMACI, PAR_TER, PAR_PRE, FIG_VIV, DIGEST, USO_DRO,
                          DET_DRO, ASMIGE, RINOC, DERMA, DIS_ELE, DES_DIS)
  VALUES (130, 7, 1, 1, 1, 1, 1, 1, 1, 1, 'Calcetto', 1, 1, 'N', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 175, 2,
          'Antistaminici', 1, 0, 1, 1, 'S', 'in passato', 'S', 'N', 'S', 'S', 'Pacemaker');
INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, UNI_ALC) VALUES (140, 7, 0, 0);
INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) VALUES (130, 7, 'Padre iperteso');
INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (130, 7, 'Appendicectomia nel 2010');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, NOT_VAC)
  VALUES (130, 7, 1, '05/10/2020', '', '  richiamo decennale ');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, NOT_VAC)
  VALUES (130, 7, 2, '12/30/1899', 'infanzia', '   ');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (130, 7, 1, 'stagionale');
INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (130, 7, 2, '');
INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, PREGRES, IN_ATTO) VALUES (130, 7, 1, 'S', 'N');
INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, PREGRES, IN_ATTO) VALUES (130, 7, 2, 'N', 'N');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, PER_INF, ANN_INF, DES_INF, TIP_INF)
  VALUES (130, 7, '10/03/2024', '', 0, 'Distorsione caviglia', 'L');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, PER_INF, ANN_INF, DES_INF, TIP_INF)
  VALUES (130, 7, '10/02/2024', '', 0, 'Contusione spalla', 'X');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, PER_INF, ANN_INF, DES_INF)
  VALUES (130, 7, '12/30/1899', 'estate', 0, '%1');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, PER_INF, ANN_INF, DES_INF)
  VALUES (130, 7, '12/30/1899', '', 2025, 'Ferita mano');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, DES_MAL, IDENT, RIC_INA, PUN_INV)
  VALUES (130, 7, '12/30/1899', 'Ipoacusia da rumore', 'INAIL-123', 'S', 6);
INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INAIL, CIVILE, MILITA, INPS, ASS_PRI) VALUES (130, 7, 10, 0, 0, 5, 0);
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, APP_CAR, APP_RES, ALTRO, INV_PRE, NUL_SEG, CTR_MEC)
  VALUES (130, 7, 'Toni validi' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'ritmici', 'Murmure vescicolare',
          'riga uno' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'riga due', 'S', 'N', 'S');
)SQL"_qs.arg(QString(40, u'x') + QString(40, u'y') + QString(15, u'z'));

} // namespace vorkan::test
