/*
 * Wraps the frame of sent e-mails in a page of the visit. Prepara must come before Mostra, which
 * uses the frame created there without testing it and hands it the database kept there, then loads
 * the given employee's messages.
 */
#include "forms/visit/pagine/paginaemail.h"

#include "forms/registry/fr_emailinviate.h"

#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// The e-mails of one employee (recipient kind "D").
constexpr int kEmailDipendente = 2;

} // namespace

PaginaEmail::PaginaEmail(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_Email"_qs);
    new QVBoxLayout(this);
}

void PaginaEmail::Prepara(core::Database *db)
{
    m_db = db;
    FR_EmailInviate = new TFR_EmailInviate(this);
    FR_EmailInviate->setObjectName(u"FR_EmailInviate"_qs);
    qobject_cast<QBoxLayout *>(layout())->addWidget(FR_EmailInviate, 1);
}

void PaginaEmail::Mostra(int azienda, int dipendente)
{
    FR_EmailInviate->Imposta(kEmailDipendente, azienda, dipendente, m_db);
    FR_EmailInviate->Carica();
}

} // namespace vorkan::forms
