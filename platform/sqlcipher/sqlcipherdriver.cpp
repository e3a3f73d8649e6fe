#include "sqlcipherdriver.h"
void registerSqlCipherDriver() {}
