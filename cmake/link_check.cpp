// Linked with the whole of one library: the link succeeds only when every object of that
// library finds what it calls in its own layer and the layers below.
int main()
{
    return 0;
}
