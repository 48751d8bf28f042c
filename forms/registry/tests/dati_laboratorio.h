/*
 * Sets up a test with a fixed company, an employee and a laboratory folder on disk. The
 * constructor runs the SQL script on the test database, installs empty practice settings, points
 * them at the folder and writes the desktop's location into the user's configuration. The
 * destructor drops the settings and that configuration file again. Derived tests read tables back
 * as text.
 */
#pragma once

#include "core/base/globali.h"
#include "forms/registry/tests/righe.h"
#include "records/settings/personalizzazioni.h"
#include "tests/admin/ambienteadmin.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>

namespace vorkan::test {

// Company 1 with departments 4 and 5, exams 100 VISITA MEDICA, 101 AUDIOMETRIA (laboratory
// code AUD01) and 102 EMOCROMO, employee 7 ROSSI MARIO with both exams in his programme,
// the vaccines 1 ANTITETANICA and 2 EPATITE B, job role 1 SALDATORE.
inline const QString kDatiLaboratorio = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('MANSIONI', 'ESAMI', 'SCADENZE', 'VACCINAZIONI', 'IDONEITA'' DIPENDENTE',
  'ESAMI URINE / SANGUE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9010, 'ESAMI', 100, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, ESA_COD) VALUES (9011, 'ESAMI', 101, 'Audiometria', 'S', 'AUD01');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9012, 'ESAMI', 102, 'EMOCROMO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9013, 'ESAMI', 103, 'ECG', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9020, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9030, 'VACCINAZIONI', 1, 'ANTITETANICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9031, 'VACCINAZIONI', 2, 'Epatite B', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9040, 'IDONEITA'' DIPENDENTE', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9050, 'ESAMI URINE / SANGUE', 1, 'GLICEMIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9051, 'ESAMI URINE / SANGUE', 2, 'AZOTEMIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9052, 'ESAMI URINE / SANGUE', 3, 'EMOCROMO', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COM_LEG, PRO_LEG, IND_LEG) VALUES (1, 'Officine: Sarde', 'CAGLIARI', 'CA', 'Via Roma 1');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (5, 1, 'Uffici');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, COD_FIS, DAT_NAS, COM_NAS, PRO_NAS)
  VALUES (7, 1, 4, 'ROSSI MARIO', 'ROSSI', 'MARIO', 'RSSMRA80A01B354X', '01/01/1980', 'CAGLIARI', 'CA');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, COM_DIP, PRO_DIP, CAP_DIP, IND_DIP)
  VALUES (7, 1, '01/01/1900', 1, 'QUARTU', 'CA', '09045', 'Via Mare 2');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (7, 1, 101, 1, 'P');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (7, 1, 102, 1, 'P');
)SQL"_qs;

// The office layer, a temporary installation and desktop, the practice settings with the
// laboratory folder, and the data above.
class ProvaLaboratorio : public ProvaAdmin
{
protected:
    ProvaLaboratorio()
    {
        // The script empties six lists of TABELLE before filling them, so those lists hold just
        // the rows given here; the other tables are only added to.
        t.Esegui(kDatiLaboratorio);
        // Must come before the setter below, which writes into the settings that
        // Personalizzazioni() returns.
        test::ImpostaPersonalizzazioniVuote();
        test::Personalizzazioni()->SetPAT_LAB_ANA(File(u"laboratorio"_qs) + u'/');
        // mkpath also makes missing parents, so this one call creates laboratorio, the folder set
        // above, together with its subfolder.
        QDir().mkpath(File(u"laboratorio/01_DA_ESEGUIRE"_qs));
        // XDG_CONFIG_HOME must be set: an empty value would make the path /user-dirs.dirs, at the
        // root of the file system.
        m_dirs = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_qs;
        // On Linux Qt reads the desktop folder from this file, so Scrivania replaces the user's
        // own desktop during the test.
        InstallazioneDiProva::ScriviFile(m_dirs, "XDG_DESKTOP_DIR=\"" + QFile::encodeName(File(u"Scrivania"_qs))
                                                     + "\"\n");
    }
    ~ProvaLaboratorio() override
    {
        test::SvuotaPersonalizzazioni();
        // Left in place, the file would keep pointing the desktop at this test's folder for
        // whatever runs next with the same configuration directory.
        QFile::remove(m_dirs);
    }
    QString Tabella(const QString &sql) { return Righe(t, sql); }

private:
    // Kept from the constructor, so the destructor removes the very path that was written.
    QString m_dirs;
};

} // namespace vorkan::test
