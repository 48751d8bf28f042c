#include "forms/visit/mappecampivisita.h"
#include "forms/visit/tests/dati_visita.h"

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class SalvataggioVisitaTest : public test::ProvaVisita
{
};

TEST_F(SalvataggioVisitaTest, EveryMapRowNamesAControlOfTheWindow)
{
    TF_Visita f(nullptr, db());
    QStringList mancanti;
    for (const CampoVisita &c : CampiVisita())
        for (const char16_t *nome : c.controlli)
            if (nome && !f.findChild<QWidget *>(QString::fromUtf16(nome)))
                mancanti << QString::fromUtf16(nome);
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(u' ').toStdString();
}

} // namespace
