#pragma once

#include <QObject>
#include <QString>

namespace vorkan::core {

// The practice settings (the one PERSONALIZZAZIONI row the start loads) that the folders
// below the settings record read, under their column names. The settings record installs
// its implementation at start; tests install a double. With none installed every flag is
// off and every text empty (see the free functions below); the document import, which
// must not guess, refuses.
class PersonalizzazioniStudio : public QObject
{
    Q_OBJECT
public:
    ~PersonalizzazioniStudio() override = default;

    virtual bool GetGEST_DOC_CRY() const = 0;
    virtual bool GetDEL_ORIG() const = 0;
    virtual bool GetNOM_FIL_DAT() const = 0;
    virtual bool GetNOM_FIL_STA() const = 0;
    virtual bool GetPATH_DIP_IN_AZI() const = 0;
    virtual bool GetDEF_STP_COM_STU() const = 0;
    virtual bool GetFILE_USE() const = 0;
    virtual bool GetOFFLINE() const = 0;
    virtual bool GetIS_RSM() const = 0;
    virtual bool GetSTM_SPIRO_PROTOTIPO() const = 0;
    virtual bool GetBUPRENORFINA() const = 0;
    // 1 Microsoft Office, 2 OpenOffice, 0 none.
    virtual int GetTIPO_OFFICE() const = 0;
    virtual QString GetCAR_MUL_AZI() const = 0;
    virtual QString GetTIT_SOPR() const = 0;
    virtual QString GetTIT_PRO_SAN() const = 0;
    virtual QString GetLETTERA_BACKUP() const = 0;
    virtual QString GetPATH_WACOM_TER_SER() const = 0;

Q_SIGNALS:
    // The row was loaded again (the settings window saved it).
    void Cambiate();
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraPersonalizzazioniStudio(PersonalizzazioniStudio *implementazione);
// The installed implementation, or nullptr when none is.
PersonalizzazioniStudio *GetPersonalizzazioniStudio();

// The installed implementation's value of that setting; off or empty when none is installed.
template <typename T>
T Personalizzazione(T (PersonalizzazioniStudio::*leggi)() const)
{
    const PersonalizzazioniStudio *p = GetPersonalizzazioniStudio();
    return p ? (p->*leggi)() : T();
}

} // namespace vorkan::core
