/*
 * Leaves the choice of catalog to InstalledSeam, which gets ProgramBackends::productCatalog as the
 * default behind an installed one.
 */
#include "platform/ProductCatalog.h"

#include "platform/InstalledSeam.h"

ProductCatalog& ProductCatalog::current()
{
    return InstalledSeam<ProductCatalog>::current(&ProgramBackends::productCatalog);
}

void ProductCatalog::install(ProductCatalog* catalog)
{
    InstalledSeam<ProductCatalog>::install(catalog);
}
