/*
 * Collects the values that several company documents share, and joins the names of a company's
 * people. The owner's data come from the settings in the context, the doctor's from the company
 * record, and the date from the program's clock. The result is a plain struct of finished texts.
 */
#include "documents/composer/valoriazienda.h"

#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/persone.h"

#include <QStringList>

namespace vorkan::documents {

ValoriAzienda GetValoriAzienda(records::TR_Azienda &azienda, bool comuneDottore, ContestoComposizione &contesto)
{
    ValoriAzienda v;
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(false, contesto.Interruttori());
    v.nomeDottore = contesto.PiuDottori() ? titolare.nome : core::TitolaDottore(titolare.nome, 1);
    v.specializzazione = titolare.qualifica;
    v.secondaRiga = titolare.secondaRiga;
    QString secondoNome;
    int sesso = 0;
    // Fills doctor, telephone and sex, so it has to run before the signature, which needs name and
    // sex for the title. The second name is not used.
    azienda.GetDatiDottore(v.medicoAzienda, secondoNome, v.telefonoMedico, sesso);
    v.firma = contesto.CorreggiTitolo(core::TitolaDottore(v.medicoAzienda, sesso));
    const core::DatiTitolare &t = contesto.Impostazioni().Titolare();
    v.indirizzoUfficio = t.indirizzoStudio + (t.comuneStudio.isEmpty() ? QString() : u' ' + t.comuneStudio);
    v.comuneStampa = comuneDottore ? t.comune : azienda.GetCOM_LEG();
    v.oggi = DataDocumento(core::Oggi());
    return v;
}

QString NomiPersoneAzienda(records::TR_Azienda &azienda, int tipo)
{
    QStringList nomi;
    const records::TRL_Azi_Persone *persone = azienda.GetPersone(tipo, true);
    // A missing list gives an empty text, and a person without a name is skipped, so no stray ", "
    // appears.
    for (int i = 0; persone && i < persone->Conta(); ++i)
        if (const QString nome = persone->Elemento(i)->GetNOME(); !nome.isEmpty())
            nomi.append(nome);
    return nomi.join(u", "_qs);
}

} // namespace vorkan::documents
