// A shared library that loads but exports no engine factory.
extern "C" int rookSdkTestLibraryMarker()
{
    return 1;
}
