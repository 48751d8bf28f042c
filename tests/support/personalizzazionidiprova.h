/*
 * Puts settings chosen by the test in place of the registered ones for as long as an object lives.
 * The getters return the public fields as they are at the time of the call, so a test can change a
 * field at any moment without registering again. Objects may be nested, but must be destroyed in
 * the reverse order of their creation, or the wrong provider ends up registered.
 */
#pragma once

#include "core/base/personalizzazionistudio.h"

namespace vorkan::test {

// The practice settings the folders below the settings record read, as the test sets
// them (all off and empty at first). Installed while alive; the one installed before
// comes back after.
class PersonalizzazioniDiProva : public core::PersonalizzazioniStudio
{
public:
    // The current provider is read in the initializer list, before the body registers this object;
    // read afterwards, it would be this object itself.
    PersonalizzazioniDiProva()
        : m_precedente(core::GetPersonalizzazioniStudio())
    {
        core::RegistraPersonalizzazioniStudio(this);
    }
    ~PersonalizzazioniDiProva() override { core::RegistraPersonalizzazioniStudio(m_precedente); }

    bool GEST_DOC_CRY = false;
    bool DEL_ORIG = false;
    bool NOM_FIL_DAT = false;
    bool NOM_FIL_STA = false;
    bool PATH_DIP_IN_AZI = false;
    bool DEF_STP_COM_STU = false;
    bool FILE_USE = false;
    bool OFFLINE = false;
    bool IS_RSM = false;
    bool STM_SPIRO_PROTOTIPO = false;
    bool BUPRENORFINA = false;
    int TIPO_OFFICE = 0;
    QString CAR_MUL_AZI;
    QString TIT_SOPR;
    QString TIT_PRO_SAN;
    QString LETTERA_BACKUP;
    QString PATH_WACOM_TER_SER;

    bool GetGEST_DOC_CRY() const override { return GEST_DOC_CRY; }
    bool GetDEL_ORIG() const override { return DEL_ORIG; }
    bool GetNOM_FIL_DAT() const override { return NOM_FIL_DAT; }
    bool GetNOM_FIL_STA() const override { return NOM_FIL_STA; }
    bool GetPATH_DIP_IN_AZI() const override { return PATH_DIP_IN_AZI; }
    bool GetDEF_STP_COM_STU() const override { return DEF_STP_COM_STU; }
    bool GetFILE_USE() const override { return FILE_USE; }
    bool GetOFFLINE() const override { return OFFLINE; }
    bool GetIS_RSM() const override { return IS_RSM; }
    bool GetSTM_SPIRO_PROTOTIPO() const override { return STM_SPIRO_PROTOTIPO; }
    bool GetBUPRENORFINA() const override { return BUPRENORFINA; }
    int GetTIPO_OFFICE() const override { return TIPO_OFFICE; }
    QString GetCAR_MUL_AZI() const override { return CAR_MUL_AZI; }
    QString GetTIT_SOPR() const override { return TIT_SOPR; }
    QString GetTIT_PRO_SAN() const override { return TIT_PRO_SAN; }
    QString GetLETTERA_BACKUP() const override { return LETTERA_BACKUP; }
    QString GetPATH_WACOM_TER_SER() const override { return PATH_WACOM_TER_SER; }

private:
    // Not owned: it must outlive this object, whose destructor registers it again.
    core::PersonalizzazioniStudio *m_precedente;
};

} // namespace vorkan::test
